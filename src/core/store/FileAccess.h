#pragma once
// The few file operations save.dat needs, done so that a hostile working
// folder (links, pipes, devices, folders under our names) can neither block
// the program nor make it write anywhere but its own file.
#include <cstddef>
#include <cstdint>

#include "model/Texts.h"

namespace tarvik {

// The player's words for a system error number (errno).
FileProblem ProblemOf(int error);

enum class FileRead {
  Ok,          // a regular file; `got` bytes read from the offset
  Missing,     // nothing of that name
  NotRegular,  // a pipe, device, folder (or, when links are not followed, a link)
  Failed,      // there, but it could not be opened or read
};

struct FileReadResult {
  FileRead result = FileRead::Failed;
  uint64_t fileSize = 0;  // of the regular file
  size_t got = 0;
};

// Reads up to `size` bytes from `offset` of the regular file `path`. Never
// blocks: the file is opened non-blocking and checked before it is read.
FileReadResult ReadRegularFile(const char* path, bool followLink, uint64_t offset, uint8_t* out,
                               size_t size);

// True when `path` names a regular file (not through a link) we may write.
bool WritableRegularFile(const char* path);

enum class FileWrite {
  Ok,
  FolderRefused,  // the folder takes no new file (read-only, no room for a name)
  Unsafe,         // `temp` is taken by something not ours: a link, folder, another's file
  Failed,         // the data or the rename did not reach the disk
};

// Writes `data` into a new file `temp`, created exclusively (a stale regular
// file of ours under that name is removed first), then renames it over
// `path`: the name itself is replaced, never what a link there points at.
FileWrite ReplaceFile(const char* path, const char* temp, const uint8_t* data, size_t size);

// Overwrites the regular file `path` with `data` in place; refuses a link,
// anything but a regular file, and never blocks.
bool WriteInPlace(const char* path, const uint8_t* data, size_t size);

enum class FileAppend {
  Ok,
  NotRegular,  // a link, pipe, device or folder under the name: not touched
  TooLarge,    // already longer than `maxSize`: not ours, not made longer
  Failed,      // could not be created or written
};

// Adds `data` at the end of the regular file `path` (created, private, if
// missing) in one write; never through a link, never blocking. On Failed,
// `error` (if given) gets the system's error number.
FileAppend AppendToFile(const char* path, const uint8_t* data, size_t size, uint64_t maxSize,
                        int* error = nullptr);

// An exclusive lock on a folder for as long as it lives, so that the copies
// writing one folder's files take turns. The system drops it with its process:
// a kill never leaves it held. Waits up to about two seconds for another
// holder; a folder that cannot be locked (or Windows) goes on unlocked.
class FolderLock {
 public:
  explicit FolderLock(const char* folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace tarvik
