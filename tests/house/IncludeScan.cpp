/*
 * Pulls the #include lines out of a set of source texts, matches each to a file of that set, and
 * reports those that reach a leaf the including file may not use. ScanIncludes gathers the
 * resolved includes of each file first, then works out what each file may include, then compares
 * the two; the last two steps both place a path through LeafOf. Its working maps live for one
 * call, so no state passes between scans. ReadSourceTree builds the same kind of map from disk,
 * and its keys must be root-relative with forward slashes, because resolving is an exact key
 * lookup.
 */
#include "tests/house/IncludeScan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace Testing {

namespace {

namespace fs = std::filesystem;

// The cast matters: isalnum is undefined for a negative value, which a plain char holding a
// non-ASCII byte can be.
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The directive after a line's '#', if it is an include of a written name.
bool ReadInclude(const std::string& line, size_t hash, IncludeDirective& include)
{
    size_t at = line.find_first_not_of(" \t", hash + 1);
    // The npos test has to come first, as compare throws on a start past the end. The identifier
    // test turns away longer words such as include_next but lets #include"a.h" through, where the
    // quote follows directly.
    if (at == std::string::npos || line.compare(at, 7, "include") != 0 ||
        (at + 7 < line.size() && IsIdentifierChar(line[at + 7])))
        return false;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<'))
        return false; // a macro names the header
    include.angle = line[at] == '<';
    const size_t close = line.find(include.angle ? '>' : '"', at + 1);
    if (close == std::string::npos)
        return false;
    // For #include "low/Low.h" the opening quote is at 9 and the closing one at 19, so the nine
    // characters from 10 are the name.
    include.name = line.substr(at + 1, close - at - 1);
    return true;
}

// Past a quoted literal that opens at `at`, on its line.
size_t SkipLiteral(const std::string& line, size_t at)
{
    // The quote that opened the literal is the one that closes it, so an apostrophe inside a
    // string does not end it. A backslash skips the character after it, which keeps \" from
    // closing early. Without a closing quote the whole line is used up, and the next line starts
    // as code again.
    const char quote = line[at];
    for (size_t i = at + 1; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == quote)
            return i + 1;
    }
    return line.size();
}

std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

} // namespace

std::vector<IncludeDirective> IncludesOf(const std::string& text)
{
    std::vector<IncludeDirective> includes;
    // Declared outside the line loop because a block comment or a raw string can run over many
    // lines.
    enum class State { Code, BlockComment, RawString } state = State::Code;
    std::string rawEnd; // ")delimiter\"" of the raw string being skipped
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        bool lineStart = true; // nothing but blanks and comments so far on this line
        for (size_t i = 0; i < line.size();) {
            if (state != State::Code) {
                // One arm of the choice is a temporary, so the result is a temporary too, a copy
                // of rawEnd in the raw string case; binding it to a const reference keeps it alive
                // to the end of the block.
                const std::string& end = state == State::BlockComment ? std::string("*/") : rawEnd;
                const size_t found = line.find(end, i);
                if (found == std::string::npos)
                    break;
                lineStart = lineStart && state == State::BlockComment;
                i = found + end.size();
                state = State::Code;
                continue;
            }
            const char c = line[i];
            // The carriage return counts as a blank because ReadSourceTree reads in binary, so
            // lines with Windows endings keep it.
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
            } else if (line.compare(i, 2, "//") == 0) {
                break;
            } else if (line.compare(i, 2, "/*") == 0) {
                state = State::BlockComment;
                i += 2;
            } else if (c == '#' && lineStart) {
                IncludeDirective include;
                include.line = number;
                if (ReadInclude(line, i, include))
                    includes.push_back(include);
                break;
            } else if (c == 'R' && i + 1 < line.size() && line[i + 1] == '"' &&
                       (i == 0 || !IsIdentifierChar(line[i - 1]) ||
                        std::string("8uUL").find(line[i - 1]) != std::string::npos)) {
                // An R after another identifier character opens a raw string only if that
                // character can end an encoding prefix (u8R, uR, UR, LR). For R"x( with R at 0,
                // the parenthesis is at 3, the delimiter is the one character at 2, and the text
                // to wait for becomes )x".
                const size_t open = line.find('(', i + 2);
                if (open == std::string::npos)
                    break;
                rawEnd.assign(1, ')');
                rawEnd.append(line, i + 2, open - i - 2);
                rawEnd.push_back('"');
                state = State::RawString;
                lineStart = false;
                i = open + 1;
            } else if (c == '"' || c == '\'') {
                lineStart = false;
                i = SkipLiteral(line, i);
            } else {
                lineStart = false;
                ++i;
            }
        }
    }
    return includes;
}

std::string ResolveInclude(const SourceTree& tree, const std::string& includer, const IncludeDirective& include)
{
    const fs::path name(include.name);
    if (include.name.empty() || name.is_absolute())
        return {};
    // Order decides: the first candidate found in the tree wins, so a file beside the includer
    // hides one of the same name at the root.
    std::vector<fs::path> candidates;
    if (!include.angle)
        candidates.push_back(fs::path(includer).parent_path() / name);
    candidates.push_back(name);
    for (const fs::path& candidate : candidates) {
        // From low/Bad.cpp, "../high/High.h" becomes low/../high/High.h and then high/High.h, the
        // form of the tree's keys. A path that still starts with ".." after this has left the root
        // and is refused.
        const std::string path = candidate.lexically_normal().generic_string();
        if (path != ".." && !path.starts_with("../") && tree.contains(path))
            return path;
    }
    return {};
}

std::string LeafOf(const std::string& path, const BuildTable& leaves)
{
    // Walking up from the file's own folder makes the deepest leaf win: high/scene/Scene.h stops
    // at high/scene before high is tried, while high/detail/Part.h passes high/detail and ends at
    // high. The path must be relative, since the walk stops at an empty parent and the parent of
    // "/" is "/" itself.
    for (fs::path folder = fs::path(path).parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (leaves.foldersOf.contains(folder.generic_string()))
            return folder.generic_string();
    }
    return {};
}

IncludeScan ScanIncludes(const SourceTree& tree, const LinkRules& rules)
{
    IncludeScan scan;
    struct Resolved {
        IncludeDirective include;
        std::string header;
    };
    std::map<std::string, std::vector<Resolved>> includesOf;
    for (const auto& [path, text] : tree) {
        for (const IncludeDirective& include : IncludesOf(text)) {
            std::string header = ResolveInclude(tree, path, include);
            if (header.empty())
                continue;
            // Checked for every file of the tree, even one that no rule covers. "Low.h" written in
            // low/X.cpp resolves to low/Low.h, so the spelling differs and it is listed.
            if (include.angle || include.name != header)
                scan.unrooted.push_back(path + ":" + std::to_string(include.line) + " " + include.name);
            includesOf[path].push_back({include, std::move(header)});
        }
    }

    // What each file may include. Leaves' files and compiled files are fixed by the build; any other
    // header may include only what all of the files that include it may, followed to a fixed point.
    std::map<std::string, Folders> allowed;
    std::vector<std::string> work;
    for (const auto& entry : tree) {
        const std::string& path = entry.first;
        // The leaf table is asked first, so a file inside a leaf follows its leaf even if the
        // program table names it too.
        const std::string leaf = LeafOf(path, rules.leaves);
        if (!leaf.empty())
            allowed[path] = rules.leaves.foldersOf.at(leaf);
        else if (auto program = rules.programs.foldersOf.find(path); program != rules.programs.foldersOf.end())
            allowed[path] = program->second;
        else
            continue;
        work.push_back(path);
    }
    // Copied before the loop empties work. These files keep the rights the tables gave them,
    // whoever includes them.
    const std::set<std::string> fixed(work.begin(), work.end());
    while (!work.empty()) {
        const std::string path = work.back();
        work.pop_back();
        const Folders folders = allowed.at(path);
        for (const Resolved& resolved : includesOf[path]) {
            if (fixed.contains(resolved.header))
                continue;
            // The first includer hands over its whole set and later ones can only narrow it. A
            // header included by a test linking {low} and by one linking {high/scene, high, low}
            // ends with {low}.
            auto [entry, fresh] = allowed.try_emplace(resolved.header, folders);
            if (!fresh) {
                Folders common;
                std::ranges::set_intersection(entry->second, folders, std::inserter(common, common.end()));
                // Nothing new to pass on. Sets only shrink, and a header is queued again only when
                // its set did, so headers that include each other still come to an end.
                if (common == entry->second)
                    continue;
                entry->second = std::move(common);
            }
            work.push_back(resolved.header);
        }
    }

    for (const auto& [path, includes] : includesOf) {
        const auto folders = allowed.find(path);
        if (folders == allowed.end())
            continue;
        const bool inLeaf = !LeafOf(path, rules.leaves).empty();
        for (const Resolved& resolved : includes) {
            const std::string leaf = LeafOf(resolved.header, rules.leaves);
            // Neither side belongs to a leaf, as when a test includes a test header, so there is
            // no rule to apply.
            if (leaf.empty() && !inLeaf)
                continue;
            // Counted before the verdict, so a violation on a leaf's header also shows as checked.
            if (!leaf.empty())
                ++scan.checked[TopFolder(path)];
            // An empty leaf gets this far only when the including file is in a leaf, and a leaf
            // may not depend on a header outside the leaves.
            if (leaf.empty() || !folders->second.contains(leaf))
                scan.violations.push_back(path + ":" + std::to_string(resolved.include.line) + " " + resolved.header);
        }
    }
    return scan;
}

SourceTree ReadSourceTree(const fs::path& root, const std::vector<std::string>& topFolders)
{
    static const std::set<std::string> sourceExtensions = {".h",   ".hh",  ".hpp", ".hxx",  ".h++", ".inl",
                                                           ".ipp", ".tpp", ".tcc", ".inc",  ".c",   ".cc",
                                                           ".cpp", ".cxx", ".c++", ".cppm", ".ixx"};
    SourceTree tree;
    for (const std::string& top : topFolders) {
        // With an error code instead of exceptions, a top folder that does not exist gives the end
        // iterator at once and adds no files.
        std::error_code ec;
        for (fs::recursive_directory_iterator it(root / top, fs::directory_options::skip_permission_denied, ec), end;
             it != end; it.increment(ec)) {
            std::string extension = it->path().extension().string();
            // Lower-casing lets .H or .CPP match the list. The lambda takes an unsigned char
            // because tolower is undefined for negative values.
            std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
            if (!it->is_regular_file() || !sourceExtensions.contains(extension))
                continue;
            std::ifstream in(it->path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // The key is relative to root, not to the top folder, and uses forward slashes on
            // every platform, as the tables and the include lines do.
            tree[fs::relative(it->path(), root).generic_string()] = text.str();
        }
    }
    return tree;
}

} // namespace Testing
