// A disk that fills up and empties again, under real SQLite: while it is full, every write of
// every settings file the test opens fails as a full disk's does (SQLITE_FULL), and reads go on.
#pragma once

namespace testing_support {

// From its making to its end, the files SQLite opens go through it; it starts with room.
class FullDisk {
 public:
  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  void fill();
  void makeRoom();
};

}  // namespace testing_support
