// What the record of a kept game of either game must do: written, read back as the same game;
// damaged, be refused saying what is wrong.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

template <class Game>
using RecordWriter = std::string (*)(const Game&);
template <class Game, class Rules>
using RecordReader = std::variant<Game, std::string> (*)(const std::string&, const Rules&);

template <class Game, class Rules>
void expectReadBackAlike(const Game& game, RecordWriter<Game> write, RecordReader<Game, Rules> read,
                         const Rules& rules) {
  const auto back = read(write(game), rules);
  ASSERT_TRUE(std::holds_alternative<Game>(back)) << std::get<std::string>(back);
  EXPECT_EQ(std::get<Game>(back), game);
}

struct RecordDamage {
  const char* name;
  std::function<void(nlohmann::json&)> damage;  // done to the record of a sound game
  const char* said;                             // found in the answer
};

// Each damage done to the record of `game` has it refused saying what is wrong, and so is each
// of the `unreadable` texts.
template <class Game, class Rules>
void expectEachRefused(const Game& game, RecordWriter<Game> write, RecordReader<Game, Rules> read, const Rules& rules,
                       const std::vector<RecordDamage>& damages, std::initializer_list<const char*> unreadable) {
  const nlohmann::json good = nlohmann::json::parse(write(game));
  for (const RecordDamage& d : damages) {
    SCOPED_TRACE(d.name);
    nlohmann::json record = good;
    d.damage(record);
    const auto answer = read(record.dump(), rules);
    ASSERT_TRUE(std::holds_alternative<std::string>(answer));
    EXPECT_NE(std::get<std::string>(answer).find(d.said), std::string::npos) << std::get<std::string>(answer);
  }
  for (const char* text : unreadable) EXPECT_TRUE(std::holds_alternative<std::string>(read(text, rules))) << text;
}

}  // namespace testing_support
