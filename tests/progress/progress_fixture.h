#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "flow/game_data.h"
#include "platform/scene/load_context.h"
#include "platform/scene/resources.h"
#include "platform/scene/type_builder.h"
#include "platform/store/memory_store.h"
#include "progress/ball_data_manager.h"
#include "progress/game_storage.h"

namespace rb::testing {

// A fresh install: an empty in-memory store and the shipped content folder.
class ProgressTest : public ::testing::Test {
 protected:
  ProgressTest() : assets({RB_CONTENT_DIR}) {
    GameData::ResetForTests();
    BallDataManager::ResetForTests();
    GameStorage::BindStore(&store);
    GameStorage::BindResources(&assets);
  }
  ~ProgressTest() override {
    BallDataManager::ResetForTests();
    GameData::ResetForTests();
  }

  // A record read from inline JSON, as the content loader would read it.
  template <typename T>
  static std::shared_ptr<T> FromJson(const std::string& text) {
    auto record = std::make_shared<T>();
    std::vector<JsonError> errors;
    LoadContext ctx;
    ctx.file = "inline";
    ctx.errors = &errors;
    EXPECT_TRUE(ReadRecord(nlohmann::json::parse(text), *record, ctx));
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
    return record;
  }

  MemoryStore store;
  Resources assets;
};

}  // namespace rb::testing
