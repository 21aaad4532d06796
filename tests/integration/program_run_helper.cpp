// Runs of the programs in copies of a project and the checks of their
// tables (see program_run.h).
#include "integration/program_run.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace zelk::e2e {

namespace fs = std::filesystem;

std::string slurp(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

std::vector<std::string> read_lines(const fs::path& f) { return lines_of(slurp(f)); }

void write_lines(const fs::path& f, const std::vector<std::string>& lines) {
    std::ofstream out(f, std::ios::trunc);
    for (const auto& l : lines) out << l << '\n';
}

void set_name(const fs::path& f, const std::string& label, const std::string& name) {
    auto lines = read_lines(f);
    for (auto& l : lines) {
        const auto bar = l.find("| " + label);
        if (bar == std::string::npos) continue;
        std::string padded = name;
        padded.resize(std::max<std::size_t>(13, name.size()), ' ');
        l = padded + l.substr(bar);
        write_lines(f, lines);
        return;
    }
    ADD_FAILURE() << f << " has no line " << label;
}

std::string program(const char* name, const char* built) {
    const char* dir = std::getenv("ZELK_E2E_PROGRAMS");
    return dir != nullptr && *dir != '\0' ? (fs::path(dir) / name).string() : std::string(built);
}

fs::path example_project() { return fs::path(ZELK_FIXTURES) / ".." / ".." / "examples" / "project"; }

std::string full_program() { return program("zelk2012", ZELK_PROGRAM); }
std::string early_program() { return program("zelk2012-static", ZELK_PROGRAM_STATIC); }

ProgramRun ProgramRun::of(const std::string& exe, const std::string& tag, const std::function<void(const std::string& dir)>& edit,
                          const fs::path& project) {
    const fs::path dir = fs::temp_directory_path() / ("zelk_example_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(project, dir, fs::copy_options::recursive);
    if (edit) edit(dir.string());
    std::set<std::string> inputs;
    for (const auto& e : fs::directory_iterator(dir)) inputs.insert(e.path().filename().string());
    ProgramRun r;
    const std::string cmd = "cd '" + dir.string() + "' && '" + exe + "' > stdout.txt 2> stderr.txt";
    const int st = std::system(cmd.c_str());
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.out = slurp(dir / "stdout.txt") + slurp(dir / "stderr.txt");
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (inputs.count(name) || name == "stdout.txt" || name == "stderr.txt") continue;
        r.files[name] = slurp(e.path());
    }
    fs::remove_all(dir);
    return r;
}

ProgramRun full_run_on_threads(int threads, const std::string& tag,
                               const std::function<void(const std::string& dir)>& edit, const fs::path& project) {
    ::setenv("ZELK_THREADS", std::to_string(threads).c_str(), 1);
    ProgramRun r = ProgramRun::of(full_program(), "t" + std::to_string(threads) + "_" + tag, edit, project);
    ::unsetenv("ZELK_THREADS");
    return r;
}

std::vector<std::string> byte_differences(const ProgramRun& a, const ProgramRun& b) {
    std::vector<std::string> out;
    for (const auto& [name, text] : a.files) {
        const auto f = b.files.find(name);
        if (f == b.files.end()) {
            out.push_back(name + " only from the first run");
            continue;
        }
        const auto x = lines_of(without_run_time(text));
        const auto y = lines_of(without_run_time(f->second));
        if (x == y) continue;
        std::size_t n = 0;
        while (n < x.size() && n < y.size() && x[n] == y[n]) ++n;
        out.push_back(name + " differs at line " + std::to_string(n + 1) + ":\n  " + (n < x.size() ? x[n] : "(end)") +
                      "\n  " + (n < y.size() ? y[n] : "(end)"));
    }
    for (const auto& [name, text] : b.files)
        if (!a.files.count(name)) out.push_back(name + " only from the second run");
    return out;
}

// The fields in which a value may legitimately not be a number: the
// outflow water temperature of a reach on a day (or month) of almost no
// flow, by file and column title (the reach table of the second pass of a
// repeated run too).
const std::map<std::string, std::set<std::string>> kMayBeNaN = {{"output.rch", {"WTMPdegc"}},
                                                                {"output2.rch", {"WTMPdegc"}}};

// The fields that the two programs compute differently: water temperatures
// (the subbasin's from the week's or the day's air temperature, and the
// reach's lowest values), by file and column title.
const std::map<std::string, std::set<std::string>> kVariantColumns = {{"output.rch", {"WTMPdegc"}},
                                                                      {"output2.rch", {"WTMPdegc"}}};

// Column spans [begin, end) of the titles `names` in the title line of a
// table (a title line holds all of them), right-aligned fields ending where
// their title ends.
std::vector<std::pair<std::size_t, std::size_t>> spans(const std::vector<std::string>& lines,
                                                       const std::set<std::string>& names) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (const std::string& l : lines) {
        for (const std::string& n : names) {
            const auto at = l.find(n);
            if (at == std::string::npos) continue;
            // The field runs from the end of the previous title to the end
            // of this one.
            std::size_t b = at;
            while (b > 0 && l[b - 1] == ' ') --b;
            out.emplace_back(b, at + n.size());
        }
        if (!out.empty()) break;
    }
    return out;
}

bool in_spans(std::size_t at, const std::vector<std::pair<std::size_t, std::size_t>>& s) {
    for (const auto& [b, e] : s)
        if (at >= b && at < e) return true;
    return false;
}

// The title blocks carry the date and time of the run (only lines with a
// date can hold one).
std::string without_run_time(const std::string& text) {
    static const std::regex stamp(R"(\d\d/\d\d/\d\d\d\d +\d?\d: ?\d?\d: ?\d?\d)");
    std::string out;
    out.reserve(text.size());
    for (const std::string& l : lines_of(text)) {
        out += l.find('/') != std::string::npos && l.find(':') != std::string::npos
                   ? std::regex_replace(l, stamp, "<date and time>")
                   : l;
        out += '\n';
    }
    return out;
}

// The fields of a result file that are not a number, infinite or a field
// of asterisks (a value too wide for it), as "line column: field", but the
// NaN the file may hold by rule.
std::vector<std::string> bad_fields(const std::string& name, const std::vector<std::string>& lines) {
    // A NaN or an infinity wherever it is not part of a word (a value may
    // follow the one before it without a blank).
    static const std::regex bad(R"((^|[^A-Za-z])([-+]?(nan|NaN|NAN|Infinity|infinity|inf|Inf|INF))(?![A-Za-z]))");
    const auto allowed = kMayBeNaN.count(name) ? spans(lines, kMayBeNaN.at(name))
                                               : std::vector<std::pair<std::size_t, std::size_t>>{};
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    const auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    std::vector<std::string> out;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& l = lines[n];
        std::vector<std::pair<std::size_t, std::string>> found;
        // A field of asterisks wherever it stands, but a power in a unit of
        // a heading ("(m**3)": a letter before, a letter or digit after).
        for (std::size_t at = l.find('*'); at != std::string::npos; at = l.find('*', at)) {
            std::size_t e = at;
            while (e < l.size() && l[e] == '*') ++e;
            const bool power = at > 0 && letter(l[at - 1]) && e < l.size() && alnum(l[e]);
            if (!power) found.emplace_back(at, l.substr(at, e - at));
            at = e;
        }
        bool suspect = false;
        for (const char* t : {"nan", "NaN", "NAN", "inf", "Inf", "INF"}) suspect = suspect || l.find(t) != std::string::npos;
        for (auto it = std::sregex_iterator(l.begin(), l.end(), bad); suspect && it != std::sregex_iterator(); ++it) {
            const std::size_t at = static_cast<std::size_t>(it->position(2));
            const std::string field = (*it)[2].str();
            const bool nan = field == "NaN" || field == "nan" || field == "NAN";
            if (!(nan && in_spans(at, allowed))) found.emplace_back(at, field);
        }
        std::sort(found.begin(), found.end());
        for (const auto& [at, field] : found) out.push_back(std::to_string(n + 1) + " " + std::to_string(at + 1) + ": " + field);
    }
    return out;
}

std::vector<std::string> bad_table_fields(const ProgramRun& r) {
    std::vector<std::string> out;
    for (const auto& [name, text] : r.files) {
        if (name.rfind("outputb.", 0) == 0) continue;  // unformatted
        for (const std::string& b : bad_fields(name, lines_of(text))) out.push_back(name + " line " + b);
    }
    return out;
}

std::vector<std::string> table_differences(const ProgramRun& a, const ProgramRun& b, int most,
                                           const std::map<std::string, std::set<std::string>>& also) {
    std::vector<std::string> out;
    for (const auto& [name, text] : a.files) {
        if (!b.files.count(name)) {
            out.push_back(name + " is missing");
            continue;
        }
        const auto x = lines_of(without_run_time(text));
        const auto y = lines_of(without_run_time(b.files.at(name)));
        if (x.size() != y.size()) {
            out.push_back(name + ": " + std::to_string(x.size()) + " lines against " + std::to_string(y.size()));
            continue;
        }
        std::set<std::string> titles;
        if (kVariantColumns.count(name)) titles = kVariantColumns.at(name);
        if (also.count(name)) titles.insert(also.at(name).begin(), also.at(name).end());
        if (titles.count("*")) continue;  // the whole table
        const auto skip = spans(x, titles);
        int shown = 0;
        for (std::size_t n = 0; n < x.size(); ++n) {
            if (x[n] == y[n]) continue;
            bool same = x[n].size() == y[n].size();
            for (std::size_t c = 0; same && c < x[n].size(); ++c)
                if (x[n][c] != y[n][c] && !in_spans(c, skip)) same = false;
            if (!same && shown++ < most)
                out.push_back(name + " line " + std::to_string(n + 1) + ":\n  first:  " + x[n] + "\n  second: " + y[n]);
        }
    }
    return out;
}

}  // namespace zelk::e2e
