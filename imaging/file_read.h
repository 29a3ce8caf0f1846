#pragma once
// Reading a whole file that the user chose (a design, a data file) without letting it hang
// or exhaust the program: only regular files are read, up to a size limit.

#include <cstddef>
#include <string>

namespace tagforge {

// The content of the regular file at `path`. FileNotFoundError or IOError ("Cannot read
// {path}: {reason}") when it cannot be read — a named pipe, device or socket is refused at
// once, without blocking; InvalidValueError("{path} is larger than {limit_text}, too large
// for {what}") beyond `max_bytes`, also when the file grows while it is read.
std::string read_regular_file(const std::string& path, std::size_t max_bytes, const std::string& limit_text,
                              const std::string& what);

}  // namespace tagforge
