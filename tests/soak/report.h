// What one part of the soak found: its figures, in the order they are printed, and every
// failure as a line that says what went wrong and how to see it again.
#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace soak {

struct Report {
  explicit Report(std::string name) : part(std::move(name)) {}

  std::string part;
  std::vector<std::pair<std::string, long long>> figures;
  std::vector<std::string> failures;

  void figure(const std::string& name, long long value) { figures.emplace_back(name, value); }
  bool passed() const { return failures.empty(); }
};

inline void print(const Report& report, std::ostream& out) {
  out << report.part << ":";
  for (const auto& [name, value] : report.figures) out << " " << name << " " << value << ";";
  out << (report.passed() ? " passed\n" : " FAILED\n");
  for (const std::string& failure : report.failures) out << "  " << failure << "\n";
}

// How long the soak may take: the short form (a test) does a fixed small amount; the long
// form goes on until the deadline.
struct Budget {
  bool isShort = true;
  std::chrono::steady_clock::time_point deadline;

  bool timeLeft() const { return std::chrono::steady_clock::now() < deadline; }
};

}  // namespace soak
