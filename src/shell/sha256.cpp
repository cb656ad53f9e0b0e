/*
 * Computes the SHA-256 of some bytes as 64 lower-case hex digits. Whole blocks are mixed straight
 * from the input, and the rest is copied, padded and mixed last. Eight words of state carry the
 * result from block to block, so the blocks must go in order.
 */
#include "shell/sha256.h"

#include <array>
#include <vector>

namespace toffle {
namespace {

using Word = std::uint32_t;
using State = std::array<Word, 8>;

constexpr size_t kBlockSize = 64;
// This table and the next are fixed by the standard; one changed digit would make the digests
// disagree with those of other tools.
constexpr State kStart{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
constexpr std::array<Word, 64> kRounds{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// `bits` must lie from 1 to 31, as a shift by 32 is undefined.
Word turned(Word word, int bits) { return word >> bits | word << (32 - bits); }

void mixIn(const std::uint8_t* block, State& state) {
  std::array<Word, 64> w{};
  // The first byte ends up highest, whatever the machine's byte order: 1, 2, 3, 4 become
  // 0x01020304.
  for (size_t i = 0; i < kBlockSize; ++i) w[i / 4] = w[i / 4] << 8 | block[i];
  for (size_t i = 16; i < w.size(); ++i) {
    // Sums wrap at 32 bits, as the algorithm requires. `>>` binds tighter than `^`, so the last
    // term of each group is shifted, not turned.
    w[i] = w[i - 16] + (turned(w[i - 15], 7) ^ turned(w[i - 15], 18) ^ w[i - 15] >> 3) + w[i - 7] +
           (turned(w[i - 2], 17) ^ turned(w[i - 2], 19) ^ w[i - 2] >> 10);
  }
  State mixed = state;
  for (size_t i = 0; i < w.size(); ++i) {
    const auto [a, b, c, d, e, f, g, h] = mixed;
    const Word first =
        h + (turned(e, 6) ^ turned(e, 11) ^ turned(e, 25)) + ((e & f) ^ (~e & g)) + kRounds[i] + w[i];
    const Word second = (turned(a, 2) ^ turned(a, 13) ^ turned(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    mixed = {first + second, a, b, c, d + first, e, f, g};
  }
  for (size_t i = 0; i < state.size(); ++i) state[i] += mixed[i];
}

}  // namespace

std::string sha256(std::span<const std::uint8_t> bytes) {
  // Taken before the loop below shortens `bytes`.
  const std::uint64_t bitCount = std::uint64_t{bytes.size()} * 8;
  State state = kStart;
  for (; bytes.size() >= kBlockSize; bytes = bytes.subspan(kBlockSize)) mixIn(bytes.data(), state);

  std::vector<std::uint8_t> tail(bytes.begin(), bytes.end());
  // The marker, zeros and an 8-byte length must fill whole blocks. With 3 bytes left, 52 zeros
  // make one block; with 60 left the length no longer fits, and 59 zeros make two.
  tail.push_back(0x80);
  while (tail.size() % kBlockSize != kBlockSize - 8) tail.push_back(0);
  for (int shift = 56; shift >= 0; shift -= 8) tail.push_back(static_cast<std::uint8_t>(bitCount >> shift));
  for (size_t at = 0; at < tail.size(); at += kBlockSize) mixIn(&tail[at], state);

  std::string digits;
  for (const Word word : state) {
    // Highest digit first, with leading zeros kept, so the length is always 64.
    for (int shift = 28; shift >= 0; shift -= 4) digits += "0123456789abcdef"[word >> shift & 15];
  }
  return digits;
}

}  // namespace toffle
