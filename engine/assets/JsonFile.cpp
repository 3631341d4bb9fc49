// The size check, a depth-counting pre-pass over the raw text, and nlohmann's parse with positions.
#include "engine/assets/JsonFile.h"

#include <fmt/format.h>

#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Engine {

// Reads JSON from a file or a text, with limits checked before the costly steps. ReadJsonFile
// loads the bytes through ReadFileBounded and hands them to ParseJsonText, which checks the size,
// then the nesting through JsonNestingDepth, and then lets nlohmann parse. The depth scan tracks
// brackets and skips strings without validating anything, so syntax errors are left to the parser.
// Failures come back as false with a reason in error.
int JsonNestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const char c = *p++;
        if (c == '"') {
            // Skip the string in one go: only a quote not escaped by a backslash ends it.
            for (;;) {
                const void* q = std::memchr(p, '"', static_cast<size_t>(end - p));
                if (!q) return deepest;
                const char* quote = static_cast<const char*>(q);
                // An even run of backslashes consists of escaped backslashes, so the quote after
                // it ends the string; after an odd run the quote itself is escaped. One backslash
                // continues the string, two end it.
                size_t backslashes = 0;
                for (const char* b = quote; b > p && b[-1] == '\\'; --b)
                    ++backslashes;
                p = quote + 1;
                if (backslashes % 2 == 0) break;
            }
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                // One level past the limit is enough for the caller's comparison, so the rest of
                // the text is not scanned.
                if (deepest > limit) return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

namespace {
void LineAndColumn(std::string_view text, size_t offset, size_t& line, size_t& column) {
    line = 1;
    column = 1;
    offset = std::min(offset, text.size());
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}
}  // namespace

bool ParseJsonText(std::string_view text, const DataLimits& limits, nlohmann::json& out, std::string& error) {
    if (text.size() > limits.maxFileBytes) {
        error = fmt::format("{} bytes is more than the limit of {} bytes", text.size(), limits.maxFileBytes);
        return false;
    }
    if (JsonNestingDepth(text, limits.maxDepth) > limits.maxDepth) {
        error = fmt::format("nested deeper than the limit of {} levels", limits.maxDepth);
        return false;
    }
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        size_t line = 0, column = 0;
        // nlohmann counts bytes from 1 and uses 0 for no position, so byte 5 becomes offset 4 and
        // 0 stays 0.
        LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0, line, column);
        // nlohmann's text repeats the position in its own words; keep only the reason after "error: ".
        std::string reason = e.what();
        if (const size_t p = reason.find("error: "); p != std::string::npos) reason = reason.substr(p + 7);
        error = fmt::format("line {}, column {}: syntax error: {}", line, column, reason);
        return false;
    } catch (const std::exception& e) {
        error = fmt::format("not valid JSON: {}", e.what());
        return false;
    }
    return true;
}

bool ReadFileBounded(const std::string& path, uint64_t maxBytes, std::string& out, std::string& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = errno == ENOENT ? "file not found" : fmt::format("cannot read: {}", std::strerror(errno));
        return false;
    }
    // Refused before fopen, since opening a pipe can block and st_size says nothing useful about a
    // device.
    if (!S_ISREG(st.st_mode)) {
        error = "not a regular file";
        return false;
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        error = fmt::format("{} bytes is more than the limit of {} bytes", static_cast<uint64_t>(st.st_size),
                            maxBytes);
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = fmt::format("cannot open: {}", std::strerror(errno));
        return false;
    }
    out.clear();
    out.resize(static_cast<size_t>(st.st_size));
    const size_t got = out.empty() ? 0 : std::fread(out.data(), 1, out.size(), f);
    // The file may have grown since stat; one more byte tells.
    char extra = 0;
    const bool grew = std::fread(&extra, 1, 1, f) == 1;
    std::fclose(f);
    if (grew) {
        error = "the file changed while it was read";
        return false;
    }
    // If fewer bytes arrived than stat announced, this cuts off the zero bytes left by the first
    // resize.
    out.resize(got);
    return true;
}

bool ReadJsonFile(const std::string& path, const DataLimits& limits, nlohmann::json& out,
                  std::string& error) {
    std::string text;
    if (!ReadFileBounded(path, limits.maxFileBytes, text, error)) return false;
    return ParseJsonText(text, limits, out, error);
}

}  // namespace Engine
