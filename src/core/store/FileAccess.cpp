// File operations of save.dat that stay safe in a hostile working folder.
#include "store/FileAccess.h"

#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#endif

namespace tarvik {

namespace {

// From the file's current position on, through short writes and signals.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
  // On false, some of the data may already be in the file, as nothing is undone here. ReplaceFile
  // can throw its temp file away, while WriteInPlace and AppendToFile leave behind what was
  // written.
  while (size > 0) {
#ifdef _WIN32
    const int n = _write(fd, data, static_cast<unsigned>(size));
#else
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
#endif
    // A write of zero bytes counts as a failure too, so the loop cannot spin without progress.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

FileProblem ProblemOf(int error) {
  switch (error) {
    case 0: return FileProblem::None;
    case EACCES:
    case EPERM: return FileProblem::NoPermission;
    case EROFS: return FileProblem::ReadOnlyDisk;
    case ENOSPC:
#ifdef EDQUOT
    // Not every platform defines this number, hence the guard. A used-up quota is told as a full
    // disk.
    case EDQUOT:
#endif
      return FileProblem::DiskFull;
    case EFBIG: return FileProblem::SizeLimit;
    case ENOTDIR:
    case EEXIST: return FileProblem::NotAFolder;
    case ENOENT: return FileProblem::Missing;
    case ENAMETOOLONG: return FileProblem::NameTooLong;
    default: return FileProblem::Other;
  }
}

#ifdef _WIN32

namespace {

// A plain file: not a folder, and no reparse point (the Windows links).
bool PlainFile(const char* path, bool followLink) {
  // For a link these are the attributes of the link itself, not of its target, which is why the
  // reparse flag can be seen here. A name without attributes is no plain file either.
  const DWORD a = GetFileAttributesA(path);
  if (a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_DIRECTORY)) return false;
  return followLink || !(a & FILE_ATTRIBUTE_REPARSE_POINT);
}

}  // namespace

FileReadResult ReadRegularFile(const char* path, bool followLink, uint64_t offset, uint8_t* out,
                               size_t size) {
  FileReadResult r;
  // Asked before PlainFile, which also returns false for an absent name: in the other order a
  // missing file would be reported as NotRegular.
  if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
    r.result = FileRead::Missing;
    return r;
  }
  if (!PlainFile(path, followLink)) {
    r.result = FileRead::NotRegular;
    return r;
  }
  std::FILE* f = std::fopen(path, "rb");
  // The result is still Failed from its default.
  if (!f) return r;
  // The size comes from a seek to the end, so it covers the whole file whatever the offset. A call
  // with size 0 thus works as a probe that tells only the status and the length.
  if (_fseeki64(f, 0, SEEK_END) == 0) r.fileSize = static_cast<uint64_t>(_ftelli64(f));
  if (_fseeki64(f, static_cast<long long>(offset), SEEK_SET) == 0)
    r.got = std::fread(out, 1, size, f);
  // Reaching the end early is no error: the result stays Ok and `got` is smaller than `size`.
  r.result = std::ferror(f) ? FileRead::Failed : FileRead::Ok;
  std::fclose(f);
  return r;
}

bool WritableRegularFile(const char* path) {
  return PlainFile(path, false) && _access(path, 2) == 0;
}

FileWrite ReplaceFile(const char* path, const char* temp, const uint8_t* data, size_t size) {
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    // The exclusive flag makes the open fail when the name is taken instead of reusing what is
    // there. The binary flag keeps newline bytes from being translated.
    fd = _open(temp, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd >= 0) break;
    if (errno != EEXIST) return errno == EACCES ? FileWrite::FolderRefused : FileWrite::Failed;
    // Only the first collision may be cleared away. If the name is taken again after the delete,
    // someone else is using it and the loop gives up.
    if (attempt > 0 || !PlainFile(temp, false) || !DeleteFileA(temp)) return FileWrite::Unsafe;
  }
  const bool written = WriteAll(fd, data, size);
  // The close stands first so that it runs even after a failed write, and because the file should
  // not be open when it is moved. Until the move succeeds, `path` keeps its old content.
  if (_close(fd) != 0 || !written ||
      !MoveFileExA(temp, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileA(temp);
    return FileWrite::Failed;
  }
  return FileWrite::Ok;
}

FileAppend AppendToFile(const char* path, const uint8_t* data, size_t size, uint64_t maxSize,
                        int* error) {
  const DWORD a = GetFileAttributesA(path);
  // An absent file passes, since the open below creates it.
  if (a != INVALID_FILE_ATTRIBUTES && !PlainFile(path, false)) return FileAppend::NotRegular;
  const int fd = _open(path, _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd < 0) {
    if (error) *error = errno;
    return FileAppend::Failed;
  }
  // The limit is tested against the length before the append: a file of exactly `maxSize` still
  // takes one more record and may end up longer.
  if (static_cast<uint64_t>(_filelengthi64(fd)) > maxSize) {
    _close(fd);
    return FileAppend::TooLarge;
  }
  const bool written = WriteAll(fd, data, size);
  if (!written && error) *error = errno;
  return _close(fd) == 0 && written ? FileAppend::Ok : FileAppend::Failed;
}

bool WriteInPlace(const char* path, const uint8_t* data, size_t size) {
  if (!PlainFile(path, false)) return false;
  const int fd = _open(path, _O_WRONLY | _O_BINARY);
  if (fd < 0) return false;
  // Cuts off what is left of a longer old file. Writing 60 bytes over 100 would otherwise leave
  // the last 40 old bytes behind the new ones.
  bool ok = WriteAll(fd, data, size) && _chsize_s(fd, static_cast<long long>(size)) == 0;
  return _close(fd) == 0 && ok;
}

// The descriptor stays at -1, so Held() is false here.
FolderLock::FolderLock(const char*) {}
FolderLock::~FolderLock() = default;

#else


FileReadResult ReadRegularFile(const char* path, bool followLink, uint64_t offset, uint8_t* out,
                               size_t size) {
  FileReadResult r;
  // Non-blocking: opening a pipe with no writer would otherwise wait for ever.
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
  if (fd < 0) {
    // ELOOP is the answer to a link when links are not followed, and ENXIO can come from a special
    // file such as a socket.
    r.result = errno == ENOENT                    ? FileRead::Missing
               : errno == ELOOP || errno == ENXIO ? FileRead::NotRegular
                                                  : FileRead::Failed;
    return r;
  }
  struct stat st;
  // The check is made on the open descriptor, not on the path, so the file checked is the file
  // read even if the name changes hands in between.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    r.result = FileRead::NotRegular;
    ::close(fd);
    return r;
  }
  r.fileSize = static_cast<uint64_t>(st.st_size);
  r.result = FileRead::Ok;
  while (r.got < size) {
    // Each turn continues both the buffer and the file position by `got`. Zero means the end of
    // the file and leaves the result Ok with fewer bytes than asked.
    const ssize_t n = ::pread(fd, out + r.got, size - r.got, static_cast<off_t>(offset + r.got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) r.result = FileRead::Failed;
    if (n <= 0) break;
    r.got += static_cast<size_t>(n);
  }
  ::close(fd);
  return r;
}

bool WritableRegularFile(const char* path) {
  struct stat st;
  // lstat describes a link itself, so a link fails the regular-file test even when its target
  // would pass.
  return ::lstat(path, &st) == 0 && S_ISREG(st.st_mode) && ::access(path, W_OK) == 0;
}

FileWrite ReplaceFile(const char* path, const char* temp, const uint8_t* data, size_t size) {
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    fd = ::open(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) break;
    if (errno == EINTR) continue;
    if (errno != EEXIST) {
      // These errors concern the folder's ability to take a new file, and are kept apart from
      // other failures so that the caller can tell them.
      const bool refused =
          errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOSPC || errno == EDQUOT;
      return refused ? FileWrite::FolderRefused : FileWrite::Failed;
    }
    // Left over from a save cut short: ours to remove, if it is a plain
    // file of ours. Anything else under the name is not touched.
    struct stat st;
    if (attempt > 0 || ::lstat(temp, &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid() || ::unlink(temp) != 0)
      return FileWrite::Unsafe;
  }
  const bool written = WriteAll(fd, data, size);
  // Closing can still report a write error, so it must succeed before the rename puts the new file
  // in place.
  if (::close(fd) != 0 || !written || ::rename(temp, path) != 0) {
    ::unlink(temp);
    return FileWrite::Failed;
  }
  return FileWrite::Ok;
}

bool WriteInPlace(const char* path, const uint8_t* data, size_t size) {
  // Opened without creating or truncating: nothing may change before the type check below has
  // passed.
  const int fd = ::open(path, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  // The order matters: type first, then the data, then the cut to the new length, each step only
  // if the one before it worked.
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && WriteAll(fd, data, size) &&
            ::ftruncate(fd, static_cast<off_t>(size)) == 0;
  return ::close(fd) == 0 && ok;
}

FileAppend AppendToFile(const char* path, const uint8_t* data, size_t size, uint64_t maxSize,
                        int* error) {
  int fd;
  do {
    fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (error) *error = errno;
    // A folder opened for writing gives EISDIR, and a pipe without a reader gives ENXIO because of
    // the non-blocking open.
    return errno == ELOOP || errno == EISDIR || errno == ENXIO ? FileAppend::NotRegular
                                                               : FileAppend::Failed;
  }
  struct stat st;
  FileAppend result = FileAppend::Failed;
  if (::fstat(fd, &st) != 0)
    result = FileAppend::Failed;
  else if (!S_ISREG(st.st_mode))
    result = FileAppend::NotRegular;
  else if (static_cast<uint64_t>(st.st_size) > maxSize)
    result = FileAppend::TooLarge;
  else if (WriteAll(fd, data, size))
    result = FileAppend::Ok;
  // Taken before the close below, which could overwrite errno.
  if (result == FileAppend::Failed && error) *error = errno;
  if (::close(fd) == 0) return result;
  if (error) *error = errno;
  return FileAppend::Failed;
}

FolderLock::FolderLock(const char* folder) {
  fd_ = ::open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd_ < 0) return;
  const timespec pause{0, 10 * 1000 * 1000};
  for (int attempt = 0; attempt < 200; ++attempt) {
    // The lock is tried without blocking so that the wait has a bound: 200 tries with pauses of 10
    // ms make about two seconds.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    // Any other error would not go away by waiting, so the loop ends at once.
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    ::nanosleep(&pause, nullptr);
  }
  ::close(fd_);
  // Marks the lock as not held and keeps the destructor from closing the descriptor a second time.
  fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
}

#endif

}  // namespace tarvik
