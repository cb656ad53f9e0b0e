/* Duktape, compiled from its one source file with a meter on its work and little room for recursion. */
#define DUK_COMPILING_DUKTAPE
#include "duk_config.h"

/* In engine.cpp. The compiler counts Duktape's own steps, but not those that the C library takes for it. */
size_t toffle_script_bytes(size_t count);

#undef DUK_MEMCMP
#undef DUK_MEMCPY
#undef DUK_MEMMOVE
#undef DUK_MEMSET
#define DUK_MEMCMP(left, right, count) memcmp((left), (right), toffle_script_bytes(count))
#define DUK_MEMCPY(to, from, count) memcpy((to), (from), toffle_script_bytes(count))
#define DUK_MEMMOVE(to, from, count) memmove((to), (from), toffle_script_bytes(count))
#define DUK_MEMSET(to, value, count) memset((to), (value), toffle_script_bytes(count))

#undef DUK_USE_NATIVE_CALL_RECLIMIT
#undef DUK_USE_COMPILER_RECLIMIT
#undef DUK_USE_JSON_DEC_RECLIMIT
#undef DUK_USE_JSON_ENC_RECLIMIT
#undef DUK_USE_REGEXP_COMPILER_RECLIMIT
#undef DUK_USE_REGEXP_EXECUTOR_RECLIMIT
#define DUK_USE_NATIVE_CALL_RECLIMIT 48
#define DUK_USE_COMPILER_RECLIMIT 200
#define DUK_USE_JSON_DEC_RECLIMIT 32
#define DUK_USE_JSON_ENC_RECLIMIT 32
#define DUK_USE_REGEXP_COMPILER_RECLIMIT 32
#define DUK_USE_REGEXP_EXECUTOR_RECLIMIT 200

#include "duktape.c"  // NOLINT(bugprone-suspicious-include): the interpreter is one source file
