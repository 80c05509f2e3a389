// The data folder: where it is, making it, and taking over an older save.dat.
#include "store/DataFolder.h"

#include <cerrno>
#include <cstdlib>

#include "store/FileAccess.h"
#include "store/SaveFile.h"

#ifdef _WIN32
#include <direct.h>
#include <sys/stat.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarvik {

namespace {

// Works out the program's data folder from environment variables, creates it, and can copy in a
// save file from another folder. An unset variable and an empty one both read as "", and
// DataFolder returns "" when it finds no absolute path, which EnsureDataFolder then refuses. The
// folder should be made before TakeOverSaveFile runs, since that function creates none itself.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

bool Absolute(const std::string& p) {
#ifdef _WIN32
  // A drive letter and colon alone are refused, because "C:" means the current folder on that
  // drive.
  return p.size() > 2 && p[1] == ':';
#else
  return !p.empty() && p[0] == '/';
#endif
}

int MakeFolder(const std::string& p) {
#ifdef _WIN32
  return ::_mkdir(p.c_str());
#else
  return ::mkdir(p.c_str(), 0700);
#endif
}

std::string Join(const std::string& folder, const char* name) {
  // An empty folder gives the bare name, which the system takes from the working folder.
  if (folder.empty()) return name;
  const char last = folder.back();
  return folder + (last == '/' || last == '\\' ? "" : "/") + name;
}

}  // namespace

bool IsFolder(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == S_IFDIR;
}

std::string DataFolder() {
#ifdef _WIN32
  const std::string appData = Env("APPDATA");
  return Absolute(appData) ? appData + "\\tarvik" : "";
#else
  const std::string xdg = Env("XDG_DATA_HOME");
  if (Absolute(xdg)) return Join(xdg, "tarvik");
  const std::string home = Env("HOME");
  return Absolute(home) ? Join(home, ".local/share/tarvik") : "";
#endif
}

bool EnsureDataFolder(const std::string& folder, int* error) {
  auto fail = [&](int code) {
    if (error) *error = code;
    return false;
  };
  if (folder.empty()) return fail(ENOENT);
  // Each missing part from the top down; one another program made meanwhile is fine.
  for (size_t at = folder.find_first_of("/\\", 1);; at = folder.find_first_of("/\\", at + 1)) {
    // For "/home/a/b" the parts are "/home", "/home/a" and, when no separator is left, the whole
    // path. The search starts at 1 to pass over the root's slash.
    const std::string part = folder.substr(0, at);
    if (!part.empty() && !IsFolder(part)) {
      // errno is tested before IsFolder is called, because the stat in there may overwrite it.
      if (MakeFolder(part) != 0 && !(errno == EEXIST && IsFolder(part))) return fail(errno);
    }
    if (at == std::string::npos) break;
  }
#ifndef _WIN32
  // A folder that already existed may be closed to us; making files in it takes both write and
  // search permission.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return fail(errno);
#endif
  return true;
}

std::string WorkingFolder() {
  char buffer[4096];
#ifdef _WIN32
  // A path too long for the buffer makes the call fail, and "." is returned.
  return ::_getcwd(buffer, sizeof buffer) ? buffer : ".";
#else
  return ::getcwd(buffer, sizeof buffer) ? buffer : ".";
#endif
}

SaveTakeover TakeOverSaveFile(const std::string& fromFolder, const std::string& toFolder) {
  const std::string from = Join(fromFolder, kSaveFileName);
  const std::string to = Join(toFolder, kSaveFileName);
  uint8_t probe[1];
  // Only a clear Missing lets the copy go on, so an entry that exists but cannot be read is not
  // replaced.
  if (ReadRegularFile(to.c_str(), false, 0, probe, 0).result != FileRead::Missing)
    return SaveTakeover::None;
  // One byte more than the file holds tells a longer file from ours.
  uint8_t file[kSaveFileSize + 1];
  const FileReadResult old = ReadRegularFile(from.c_str(), true, 0, file, sizeof file);
  if (old.result == FileRead::Missing || old.result == FileRead::NotRegular || old.got == 0 ||
      old.fileSize > kSaveFileSize)
    return SaveTakeover::None;
  if (old.result != FileRead::Ok) return SaveTakeover::Failed;
  const std::string temp = to + ".tmp";
  // Only the bytes read are written, so a file shorter than the full size keeps its length.
  return ReplaceFile(to.c_str(), temp.c_str(), file, old.got) == FileWrite::Ok
             ? SaveTakeover::Copied
             : SaveTakeover::Failed;
}

}  // namespace tarvik
