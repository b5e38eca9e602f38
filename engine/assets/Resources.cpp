/*
 * Turns a resource path into file contents in stages: the path's text is checked first, then
 * joined to the root and tried with each extension, and the match is read whole. LoadText and
 * Exists both go through Resolve, so they agree on which file a path names and both log a refused
 * one. Nothing is cached, so an accepted path is looked up on disk again at each call.
 */
#include "engine/assets/Resources.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/assets/ContentDirectory.h"
#include "engine/core/Log.h"

namespace engine::assets {
namespace {

// The order decides which file wins when several share a name; the empty entry tries the path
// exactly as given.
constexpr std::array<std::string_view, 3> EXTENSIONS = {".json", ".txt", ""};

// The path as it can be printed on one line: control bytes and NUL become \xNN.
std::string Printable(std::string_view path) {
    std::string text;
    for (const char c : path) {
        // Plain char may be signed, and a negative value would pass the < 0x20 test, so UTF-8
        // bytes would be escaped too.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            text += fmt::format("\\x{:02x}", byte);
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

Resources::Resources(std::filesystem::path root) : m_root(std::move(root)) {}

std::filesystem::path Resources::DefaultRoot() {
    return ContentDirectory::Find() / "Resources";
}

std::optional<std::string> Resources::CheckPath(std::string_view path) {
    if (path.empty()) {
        return "it is empty";
    }
    if (path.find('\0') != std::string_view::npos) {
        return "it contains a NUL";
    }
    if (path.find('\\') != std::string_view::npos) {
        return "it contains a backslash";
    }
    if (path.front() == '/') {
        return "it is absolute";
    }
    size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught: for "a/" the second pass starts
    // at 2, equal to the size, and finds an empty segment.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty()) {
            return "it has an empty segment";
        }
        if (segment == "." || segment == "..") {
            return "it has a '" + std::string(segment) + "' segment";
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) const {
    if (const std::optional<std::string> reason = CheckPath(path)) {
        Log::Error(fmt::format("Resource path '{}' was refused: {}", Printable(path), *reason));
        return std::nullopt;
    }
    for (const std::string_view extension : EXTENSIONS) {
        std::filesystem::path candidate = m_root / std::filesystem::path(path);
        // Appends to the file name rather than replacing an extension, so "Level.1" is tried as
        // "Level.1.json".
        candidate += std::string(extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    const std::optional<std::filesystem::path> file = Resolve(path);
    if (!file) {
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (in.is_open()) {
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Reaching the end of the file does not set badbit, so an empty file loads as an empty
        // string, distinct from nullopt.
        if (!in.bad()) {
            return text;
        }
    }
    Log::Error(fmt::format("Resource '{}' could not be read from '{}'", Printable(path), file->string()));
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) const {
    return Resolve(path).has_value();
}

}  // namespace engine::assets
