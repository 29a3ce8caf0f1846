#pragma once
// Writing a file so that a failure (a full disk, a crash mid-write) never destroys what was
// there: the content goes to a new file beside the target, is flushed, and is renamed over it.

#include <cstdio>
#include <functional>
#include <string>

namespace tagforge {

// Calls `write` with a stream opened on a new temporary file in the target's directory, then
// renames it over `path` and syncs the directory. A symbolic link is followed: its target
// gets the new content and the link stays. An existing file keeps its permission bits (and
// owner, where allowed); a target that is not a regular file (a directory, a named pipe, a
// device) is refused before anything is written. On any failure the temporary file is
// removed, `path` is untouched, and IOError is thrown naming the path and the reason.
// `write` may throw; that is passed on after the clean-up.
//
// With SymlinkPolicy::Refuse a `path` that is a symbolic link is refused instead of
// followed: for names the program makes up itself (numbered batch outputs), where a link
// someone planted must not redirect the write onto another file.
enum class SymlinkPolicy { Follow, Refuse };
void write_file_atomically(const std::string& path, const std::function<void(std::FILE*)>& write,
                           SymlinkPolicy links = SymlinkPolicy::Follow);
void write_text_atomically(const std::string& path, const std::string& text);

}  // namespace tagforge
