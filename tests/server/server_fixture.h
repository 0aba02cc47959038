// A real server on a loopback port with a handful of pig kinds, and players who speak to it as the game does.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/base/check_sums.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "server/game_server.h"
#include "tests/support/test_support.h"

namespace marl {

using Fields = std::map<std::string, std::string>;
using Records = std::vector<std::vector<std::string>>;

struct HttpAnswer {
  int status;
  std::string body, length;
};

struct TestPig {
  int no, kind = 1, form = 700;
  double weight = 12.3;
};

struct TestPlayer {
  int no;
  std::string name, uuid;

  std::string No() const { return std::to_string(no); }
  std::string Id() const { return fmt::format("{:x}", 1000000000 - no); }
  std::string CheckId() const { return crypto::Sha256Hex(uuid); }

  // The three forms of identity, each added to a request's other fields.
  Fields ByUuid(Fields fields = {}) const;
  Fields ByNumber(Fields fields = {}) const;
  Fields ById(Fields fields = {}, const std::string& check_field = "checkId") const;
};

class ServerTest : public testing::Test {
 protected:
  static constexpr int kLegend = 508;

  void SetUp() override;
  GameServerOptions Options() const;
  void Start(bool neighbours = false);
  static void Pass(double hours) { Clock::Advance(TimeSpan::FromHours(hours)); }
  // Every stored row, to show that a request changed nothing.
  std::string StoredState() const;

  // Plain requests
  HttpAnswer Send(const std::string& path, const Fields& fields) const;
  std::string Post(const std::string& path, const Fields& fields) const;  // Expects status 200.
  std::string Upload(const std::string& path, const Fields& parts) const;
  HttpAnswer Get(const std::string& path, bool head = false) const;
  static Records RecordsOf(const std::string& reply);  // What follows the status.

  // What the game does
  TestPlayer Register(const std::string& name) const;
  static Fields PigFields(const TestPlayer& player, TestPig pig, int mode, int price = 0);
  std::string Ship(const TestPlayer& player, TestPig pig, int price) const;
  std::string Exhibit(const TestPlayer& player, TestPig pig, Fields traits = {}) const;
  std::string Withdraw(const TestPlayer& player, int pig_no) const;
  static Fields BidFields(const TestPlayer& player, int seller, int pig_no, int price);
  std::string Bid(const TestPlayer& player, int seller, int pig_no, int price) const;
  std::string Result(const TestPlayer& player, int seller, int pig_no) const;
  Records Search(const TestPlayer& player, Fields filter = {}) const;
  std::string Offer(const TestPlayer& player, int pig_no, int mode) const;
  std::string Ranking(const TestPlayer& player, int type, int mode = 0, int kind = 0) const;
  std::string News(const TestPlayer& player, int mode, int rank = 1) const;

  std::unique_ptr<GameServer> server_;
  int port_ = 0;
};

}  // namespace marl
