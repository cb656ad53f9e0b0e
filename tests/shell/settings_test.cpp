/*
 * Checks that Settings::override merges a JSON text field by field, and that it throws on text it
 * cannot read, unknown names, wrong types and entry numbers out of range.
 */
#include "shell/settings.h"

#include <gtest/gtest.h>

namespace toffle {
namespace {

TEST(Settings, AFileOverridesOnlyWhatItNames) {
  Settings settings{.storePage = "kept"};
  settings.override(R"({"fullID": "unit", "walkthroughs": {"9": "nine"}, "moreGames": {"17": "last"}})");
  EXPECT_EQ(settings.storePage, "kept");
  EXPECT_EQ(settings.fullID, "unit");
  // The keys count from 1 and serve directly as indices, and "17" is the last entry of moreGames.
  EXPECT_EQ(settings.walkthroughs[9], "nine");
  EXPECT_EQ(settings.moreGames.back(), "last");
}

TEST(Settings, WhatIsNotUnderstoodIsRefused) {
  for (const char* text :
       {"", "{", "[]", R"({"fullId": "x"})", R"({"fullID": 3})", R"({"walkthroughs": ["x"]})",
        R"({"walkthroughs": {"14": "x"}})", R"({"moreGames": {"1": null}})"}) {
    EXPECT_THROW(Settings().override(text), std::runtime_error) << text;
  }
}

}  // namespace
}  // namespace toffle
