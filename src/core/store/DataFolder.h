#pragma once
// Where the program keeps its files: the desktop's data folder for it.
#include <string>

namespace tarvik {

// "$XDG_DATA_HOME/tarvik", or "$HOME/.local/share/tarvik" when XDG_DATA_HOME
// is unset, empty or not absolute (as the desktop's base-folder rules say).
// Empty when neither gives an absolute folder.
std::string DataFolder();

// Makes sure `folder` is a folder we can write into, creating it and any
// missing parents with mode 0700. False, with `error` (the system's error
// number) filled in, when it is not there and cannot be made or written.
bool EnsureDataFolder(const std::string& folder, int* error = nullptr);

// True when `path` names a folder (through links).
bool IsFolder(const std::string& path);

// The working folder's full name, for messages; "." when it cannot be told.
std::string WorkingFolder();

enum class SaveTakeover {
  None,    // nothing to take over, or the data folder already holds a save.dat
  Copied,  // the working folder's save.dat is now in the data folder as well
  Failed,  // there was one, but it could not be copied
};

// Copies save.dat from `fromFolder` (empty: the working folder) into
// `toFolder` when `toFolder` has none: a file saved by an earlier version that
// kept it in the working folder. Never overwrites; the original stays. Only a
// regular file no longer than save.dat's size is taken: anything else under
// the name is not a saved game of ours.
SaveTakeover TakeOverSaveFile(const std::string& fromFolder, const std::string& toFolder);

}  // namespace tarvik
