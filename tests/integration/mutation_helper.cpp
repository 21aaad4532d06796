// Mutants of a project, their runs under a hang guard and the classes of
// their ends (see mutation.h).
#include "integration/mutation.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <regex>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>
#include <tuple>

#include "integration/copies.h"
#include "integration/program_run.h"

// Puts small faults into the number fields of a project's text files, runs a program on each
// damaged copy and sorts the ends into classes. The draw functions read the project and return
// Mutant records holding only positions and texts; apply later finds the fields by those
// positions, so the copy it edits must hold the same text as the project drawn from. In run_all a
// pool of threads shares one counter and one result vector, and gives each mutant a folder of its
// own, where apply must come before run_in. The functions after run_all turn the results into
// counts and text.
extern char** environ;

namespace zelk::mutation {

namespace fs = std::filesystem;

namespace {

// The carriage return counts as a separator so that the last field of a line ending in CR LF still
// reads as a number.
bool separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

// splitmix64: the same numbers from the same seed on every machine.
struct Draw {
    // Moves on by a fixed step at each call, so a pick depends on how many picks came before it:
    // one more or one fewer call anywhere in draw changes the mutants that follow for the same
    // seed.
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A number from 0 to n - 1; n must not be 0. The remainder favours low numbers by an amount
    // that does not matter for the small n used here.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
};

// The family of an input file: its extension, but each database and side
// file (".dat", ".mon", ...) is a family of its own.
std::string family(const fs::path& f) {
    const std::string ext = f.extension().string();
    static const std::set<std::string> per_object = {".sub", ".hru", ".mgt", ".sol", ".chm", ".gw",  ".wus",
                                                     ".pnd", ".rte", ".swq", ".wgn", ".res", ".lwq", ".ops",
                                                     ".sdr", ".sep", ".snw", ".ru",  ".pcp", ".tmp"};
    // For example 000010001.hru and 000010002.hru both give ".hru", while file.cio gives
    // "file.cio" and stands alone.
    return per_object.count(ext) ? ext : f.filename().string();
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char above 127 may be.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Searches from the end and gives an empty string when the text has no line with content. run_in
// takes this line of stderr as the program's error message.
std::string last_nonblank_line(const std::string& text) {
    const auto lines = e2e::lines_of(text);
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->find_first_not_of(" \t\r") != std::string::npos) return *it;
    return {};
}

std::string last_lines(const std::string& text, std::size_t n) {
    const auto lines = e2e::lines_of(text);
    std::string out;
    // The test keeps the unsigned subtraction from wrapping: with 3 lines and n = 8 the loop
    // starts at 0 and takes them all.
    for (std::size_t k = lines.size() > n ? lines.size() - n : 0; k < lines.size(); ++k) out += "  | " + lines[k] + "\n";
    return out;
}

// Resident memory of process pid, MB (0 when it cannot be read).
double resident_mb(pid_t pid) {
    // The first two numbers of statm are the total and the resident size, counted in pages.
    std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/statm").c_str(), "r");
    if (f == nullptr) return 0;
    long size = 0, resident = 0;
    const int n = std::fscanf(f, "%ld %ld", &size, &resident);
    std::fclose(f);
    // Pages times page size over 1048576: 262144 pages of 4096 bytes are 1024 MB. The 0 given for
    // a process that cannot be read never passes a positive limit, so such a process is not
    // stopped for its memory.
    return n == 2 ? static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1048576.0 : 0;
}

std::uintmax_t size_or_zero(const fs::path& f) {
    // The overload with an error code does not throw, so a file that is absent counts as empty and
    // the watch loop goes on.
    std::error_code ec;
    const auto n = fs::file_size(f, ec);
    return ec ? 0 : n;
}

}  // namespace

// Both the order and the number of these texts enter the draw: adding, removing or moving one
// changes which mutants a seed gives.
const std::vector<std::string> kValues = {"NaN",   "1e38",  "-1e38", "-99999", "99999999999999999999",
                                          "*",     "0",     "-1",    "1e6",    "1e-38",
                                          "-1e-38", "1e-45", "1e15",  "-1e15",  "2147483648",
                                          "-2147483649", "inf"};

std::vector<Token> numeric_tokens(const std::vector<std::string>& lines) {
    // The whole field must match: "12", "1.", ".5" and "1.5D+03" (a Fortran exponent) are numbers,
    // while "12abc", "NaN" and "*" are not.
    static const std::regex number(R"([-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eEdD][-+]?[0-9]+)?)");
    std::vector<Token> out;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& l = lines[n];
        // A line without "|" gives npos, which the minimum turns into the line's length.
        const std::size_t stop = std::min(l.find('|'), l.size());
        std::size_t at = 0;
        while (at < stop) {
            while (at < stop && separator(l[at])) ++at;
            std::size_t end = at;
            while (end < stop && !separator(l[end])) ++end;
            // The field is empty when only separators were left before the stop. In "  12.5 | X"
            // the stop is 7 and the one token is [2, 6).
            if (end > at && std::regex_match(l.begin() + static_cast<std::ptrdiff_t>(at),
                                             l.begin() + static_cast<std::ptrdiff_t>(end), number))
                out.push_back({static_cast<int>(n + 1), at, end});
            at = end;
        }
    }
    return out;
}

std::string put_in_place(const std::string& line, std::size_t begin, std::size_t end, const std::string& text) {
    const std::size_t width = end - begin;
    // The line keeps its length here: "-1" over "0.500" becomes three blanks and "-1", so the
    // fields to the right stay in their columns.
    if (text.size() <= width) return line.substr(0, begin) + std::string(width - text.size(), ' ') + text + line.substr(end);
    // Only blanks count as room on the left; a tab ends the run and is kept.
    std::size_t blanks = 0;
    while (blanks < begin && line[begin - 1 - blanks] == ' ') ++blanks;
    // One blank stays between an earlier field and the new text.
    const std::size_t free = blanks < begin ? (blanks > 0 ? blanks - 1 : 0) : blanks;
    // In "a   12 b" with "-99999" over [4, 6) there are three blanks, two of them free, and four
    // columns are missing. Two are taken on the left and the rest of the line moves right by two,
    // giving "a -99999 b".
    const std::size_t take = std::min(free, text.size() - width);
    return line.substr(0, begin - take) + text + line.substr(end);
}

std::vector<Mutant> draw(const fs::path& project, std::uint64_t seed, int count) {
    // Families, their files and the numbers of each file, in name order.
    std::map<std::string, std::vector<std::pair<std::string, std::vector<Token>>>> families;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(project))
        if (e.is_regular_file()) files.push_back(e.path());
    // A directory is listed in no fixed order; without this sort the same seed could draw
    // different mutants on another machine.
    std::sort(files.begin(), files.end());
    std::map<std::string, std::vector<std::string>> lines;
    for (const fs::path& f : files) {
        auto l = e2e::read_lines(f);
        auto tokens = numeric_tokens(l);
        const std::string name = f.filename().string();
        // Lines 3 to 5 of the master file are the run's title, text that the
        // tables print at their top: a word in it is no number.
        if (name == "file.cio")
            std::erase_if(tokens, [](const Token& t) { return t.line >= 3 && t.line <= 5; });
        // A file without numbers is left out before its family is made, so each family has at
        // least one file and each file at least one token, which below needs.
        if (tokens.empty()) continue;
        lines[name] = std::move(l);
        families[family(f)].emplace_back(name, std::move(tokens));
    }
    std::vector<std::string> keys;
    for (const auto& [k, v] : families) keys.push_back(k);

    // A draw past the values blanks the number's line, or changes a second
    // number of the file too.
    const std::size_t blank = kValues.size(), two = kValues.size() + 1;
    Draw d{seed};
    std::vector<Mutant> out;
    std::set<std::string> seen;
    // The limit on tries ends the loop when the project has too few different mutants to give, and
    // the result is then shorter than count. For count = 10 it stops after 1100 tries.
    for (int tries = 0; static_cast<int>(out.size()) < count && tries < 100 * count + 100; ++tries) {
        // The family is drawn before the file, so a database that is a family by itself comes up
        // as often as all the .hru files together.
        const auto& fam = families.at(keys[d.below(keys.size())]);
        const auto& [name, tokens] = fam[d.below(fam.size())];
        const auto& file = lines.at(name);
        const Token& t = tokens[d.below(tokens.size())];
        // With the 17 values, 0 to 16 pick a value, 17 blanks the line and 18 changes two numbers.
        const std::size_t kind = d.below(kValues.size() + 2);
        const std::string& l = file[static_cast<std::size_t>(t.line - 1)];
        Mutant m;
        m.file = name;
        m.line = t.line;
        if (kind == blank) {
            m.column = 1;
            m.original = l;
        } else {
            m.column = t.begin + 1;
            m.original = l.substr(t.begin, t.end - t.begin);
            m.value = kValues[kind == two ? d.below(kValues.size()) : kind];
            // Such a mutant would change nothing. The texts are compared and not the numbers, so
            // "0.0" replaced by "0" counts as a change.
            if (m.original == m.value) continue;
        }
        // A blanked line has column 1 and no value in its key, so blanking it by way of any of its
        // numbers gives the same key and is kept once.
        std::string key = name + ":" + std::to_string(t.line) + ":" + std::to_string(m.column) + ":" + m.value;
        if (kind == two) {
            const Token& u = tokens[d.below(tokens.size())];
            const std::string& ul = file[static_cast<std::size_t>(u.line - 1)];
            m.second = {u.line, u.begin + 1, ul.substr(u.begin, u.end - u.begin), kValues[d.below(kValues.size())]};
            // Drops the whole try when the second pick is the same field as the first or would
            // keep its text.
            if ((u.line == t.line && u.begin == t.begin) || m.second.original == m.second.value) continue;
            key += "+" + std::to_string(u.line) + ":" + std::to_string(m.second.column) + ":" + m.second.value;
        }
        if (!seen.insert(key).second) continue;
        m.number = static_cast<int>(out.size()) + 1;
        m.threads = m.number % 2 == 0 ? 2 : 1;
        out.push_back(m);
    }
    return out;
}

std::vector<Mutant> draw(const Copies& copies, std::uint64_t seed, int count) {
    std::vector<Mutant> out;
    const int n = static_cast<int>(copies.size());
    // The first copy draws with the seed itself; the others with the numbers
    // of a stream of the seed's own, so that neighbouring seeds (a campaign
    // and the next) share no copy's draw.
    Draw mix{seed ^ 0x6a09e667f3bcc909ULL};
    for (int k = 0; k < n; ++k) {
        // The remainder goes to the first copies: 12 mutants over 5 copies are 3, 3, 2, 2 and 2.
        const int share = count / n + (k < count % n ? 1 : 0);
        const std::uint64_t own = k == 0 ? seed : mix.next();
        for (Mutant m : draw(copies[static_cast<std::size_t>(k)].second, own, share)) {
            m.copy = copies[static_cast<std::size_t>(k)].first;
            // The inner draw numbered from 1 for each copy. The numbers must be unique over the
            // campaign because run_all names its folders by them, and the thread count follows the
            // new number.
            m.number = static_cast<int>(out.size()) + 1;
            m.threads = m.number % 2 == 0 ? 2 : 1;
            out.push_back(std::move(m));
        }
    }
    return out;
}

const std::vector<std::string>& copy_names() {
    static const std::vector<std::string> names = {"daily", "hourly", "carbon1", "carbon2", "measured"};
    return names;
}

std::vector<std::string> copies_named(const std::string& text) {
    if (text == "all") return copy_names();
    std::vector<std::string> out;
    std::stringstream s(text);
    // Names are compared as they stand, so there may be no blanks around the commas. The order and
    // any repeats of the text are kept, and an empty text gives an empty list.
    for (std::string name; std::getline(s, name, ',');) {
        if (std::find(copy_names().begin(), copy_names().end(), name) != copy_names().end()) {
            out.push_back(name);
        } else {
            ADD_FAILURE() << "no copy " << name << " (the copies: daily, hourly, carbon1, carbon2, measured, all)";
        }
    }
    return out;
}

void make_copy(const std::string& name, const fs::path& dir) {
    // Clears what an earlier run left in the folder, so that no old file is mixed into the new
    // copy.
    fs::remove_all(dir);
    fs::copy(e2e::example_project(), dir, fs::copy_options::recursive);
    const std::string d = dir.string();
    if (name == "hourly") copies::hourly(d);
    if (name == "carbon1") copies::carbon1(d);
    if (name == "carbon2") copies::carbon2(d);
    if (name == "measured") copies::measured_weather(d);
    copies::master(d, "NBYR", "3");
    copies::master(d, "NYSKIP", "1");
}

void apply(const Mutant& m, const fs::path& dir) {
    auto lines = e2e::read_lines(dir / m.file);
    const Change first{m.line, m.column, m.original, m.value};
    std::vector<Change> changes = {first};
    if (m.second.line > 0) changes.push_back(m.second);
    // The later field first, so that the earlier one keeps its columns.
    std::sort(changes.begin(), changes.end(),
              [](const Change& a, const Change& b) { return std::tie(a.line, a.column) > std::tie(b.line, b.column); });
    for (const Change& c : changes) {
        // Stops with an exception when the file has fewer lines than the mutant expects.
        std::string& l = lines.at(static_cast<std::size_t>(c.line - 1));
        const std::size_t begin = c.column - 1;
        // An empty value marks a blanked line. The line stays in the file as an empty one, so the
        // lines below keep their numbers.
        l = c.value.empty() ? std::string() : put_in_place(l, begin, begin + c.original.size(), c.value);
    }
    e2e::write_lines(dir / m.file, lines);
}

const char* outcome_name(Outcome o) {
    switch (o) {
        case Outcome::normal: return "normal end";
        case Outcome::refused: return "refusal naming the file";
        case Outcome::long_run: return "long run (still printing when stopped)";
        case Outcome::hang: return "hang";
        case Outcome::memory: return "stopped for its memory";
        case Outcome::signal: return "signal";
        case Outcome::sanitizer: return "sanitizer or trap report";
        case Outcome::bad_tables: return "normal end with bad fields";
        case Outcome::unnamed_error: return "error naming no changed file";
    }
    return "?";
}

// A long run is not a failure: a program that still prints when its time is up is taken to be
// working.
bool is_failure(Outcome o) {
    return o == Outcome::hang || o == Outcome::memory || o == Outcome::signal || o == Outcome::sanitizer || o == Outcome::bad_tables ||
           o == Outcome::unnamed_error;
}

Result run_in(const std::string& program, const fs::path& dir, const std::string& changed, int threads,
              const Limits& limits) {
    using clock = std::chrono::steady_clock;
    Result r;
    // The names present before the run. Whatever is not among them afterwards was written by the
    // program and is searched for bad fields at the end.
    std::set<std::string> inputs;
    for (const auto& e : fs::directory_iterator(dir)) inputs.insert(e.path().filename().string());

    std::vector<std::string> env;
    // An inherited ZELK_THREADS is left out so that the child sees only the value set below.
    for (char** e = environ; *e != nullptr; ++e)
        if (std::string_view(*e).rfind("ZELK_THREADS=", 0) != 0) env.emplace_back(*e);
    env.push_back("ZELK_THREADS=" + std::to_string(threads));
    // Holds pointers into the strings of env, which must not be changed or grow until the program
    // is spawned.
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);

    // The child changes its folder before it starts the program, so a relative path would be
    // looked up inside the copy.
    const std::string exe = fs::absolute(program).string();
    const std::string where = dir.string();
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // The actions run in the order they are added: the change of folder comes first, so that
    // stdout.txt and stderr.txt land in the copy.
    posix_spawn_file_actions_addchdir_np(&fa, where.c_str());
    // A program that reads its input gets the end of file at once and does not wait for a
    // terminal.
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, "stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t at;
    posix_spawnattr_init(&at);
    // Group 0 puts the child in a new process group numbered by its own pid, so that killing -pid
    // also ends the processes it started and leaves the test process alone.
    posix_spawnattr_setflags(&at, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&at, 0);
    std::string arg0 = exe;
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &fa, &at, argv, envp.data());
    posix_spawn_file_actions_destroy(&fa);
    posix_spawnattr_destroy(&at);
    // posix_spawn returns the error number itself and does not report through errno. A program
    // that cannot start is counted under signal, with status 0.
    if (spawned != 0) {
        r.outcome = Outcome::signal;
        r.detail = "cannot start " + exe + ": " + std::system_category().message(spawned);
        return r;
    }

    // Wait, watching the terminal text grow.
    const auto start = clock::now();
    auto last_change = start;
    std::uintmax_t printed = 0;
    int st = 0;
    bool stopped = false;
    for (int tick = 0;; ++tick) {
        // Does not block; when it returns pid the child has ended and st holds how.
        const pid_t w = ::waitpid(pid, &st, WNOHANG);
        if (w == pid) break;
        const auto now = clock::now();
        const std::uintmax_t size = size_or_zero(dir / "stdout.txt") + size_or_zero(dir / "stderr.txt");
        if (size != printed) {
            printed = size;
            last_change = now;
        }
        const double quiet = std::chrono::duration<double>(now - last_change).count();
        const double total = std::chrono::duration<double>(now - start).count();
        // Memory is read at about every tenth pause of 20 ms, some five times a second, so a
        // shorter peak can go unseen.
        if (tick % 10 == 0) {
            const double mb = resident_mb(pid);
            if (mb > limits.memory_mb) {
                ::kill(-pid, SIGKILL);
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &st, 0);
                r.outcome = Outcome::memory;
                r.detail = "stopped after " + std::to_string(static_cast<int>(total)) + " s holding " +
                           std::to_string(static_cast<int>(mb)) + " MB";
                stopped = true;
                break;
            }
        }
        if (quiet > limits.stall_seconds || total > limits.most_seconds) {
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &st, 0);
            // Silence is tested first. With the default limits a run whose last text came at 30 s
            // is a hang at 50 s, and one whose last text came at 50 s is a long run at 60 s.
            r.outcome = quiet > limits.stall_seconds ? Outcome::hang : Outcome::long_run;
            r.detail = "stopped after " + std::to_string(static_cast<int>(total)) + " s, the last " +
                       std::to_string(static_cast<int>(quiet)) + " s without new terminal text";
            stopped = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    const std::string out = e2e::slurp(dir / "stdout.txt");
    const std::string err = e2e::slurp(dir / "stderr.txt");
    r.last_lines = last_lines(out + err, 8);
    // The outcome was set in the loop. Going on would class the guard's own SIGKILL as a signal of
    // the program.
    if (stopped) return r;

    const bool exited = WIFEXITED(st);
    r.status = exited ? WEXITSTATUS(st) : WTERMSIG(st);
    const bool fin = fs::exists(dir / "fin.fin");
    // Tested before the exit status because a report can come with any end: a "runtime error" line
    // may even be followed by a normal exit with status 0.
    if (err.find("Sanitizer") != std::string::npos || err.find("runtime error") != std::string::npos) {
        r.outcome = Outcome::sanitizer;
        // The report's own summary and the innermost frames of the model.
        for (const std::string& l : e2e::lines_of(err)) {
            const bool frame = l.find("    #") == 0 && l.find("/src/") != std::string::npos;
            // Summary and error lines are always kept; stack frames are added only while the
            // detail is under 600 characters.
            if (l.find("SUMMARY:") != std::string::npos || l.find("runtime error") != std::string::npos ||
                (frame && r.detail.size() < 600))
                r.detail += l + "\n";
        }
        return r;
    }
    if (!exited) {
        r.outcome = Outcome::signal;
        r.detail = std::string("signal ") + strsignal(r.status);
        return r;
    }
    if (r.status != 0) {
        if (fin) {
            r.outcome = Outcome::bad_tables;
            r.detail = "an error end (status " + std::to_string(r.status) + ") that wrote fin.fin";
        } else if (lower(last_nonblank_line(err)).find(lower(changed)) != std::string::npos) {
            r.outcome = Outcome::refused;
        } else {
            r.outcome = Outcome::unnamed_error;
            r.detail = "status " + std::to_string(r.status) + ", the message does not name " + changed;
        }
        return r;
    }
    if (!fin || e2e::slurp(dir / "fin.fin").find("Execution successful") == std::string::npos) {
        r.outcome = Outcome::bad_tables;
        r.detail = "status 0 without \"Execution successful\" in fin.fin";
        return r;
    }
    int shown = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // An input file is passed over even if the program rewrote it, and so are the two files
        // that catch the terminal text.
        if (inputs.count(name) || name == "stdout.txt" || name == "stderr.txt") continue;
        for (const std::string& b : e2e::bad_fields(name, e2e::read_lines(e.path()))) {
            r.outcome = Outcome::bad_tables;
            // Counts each bad field but keeps the text of the first five: with 12 of them the
            // detail has five lines and then "... 12 bad fields in all".
            if (shown++ < 5) r.detail += name + " line " + b + "\n";
        }
    }
    if (shown > 5) r.detail += "... " + std::to_string(shown) + " bad fields in all\n";
    return r;
}

std::vector<Result> run_all(const std::string& program, const fs::path& project, const fs::path& work,
                            const std::vector<Mutant>& mutants, int workers, const Limits& limits) {
    // The empty name matches the empty copy field that the draw from a single project leaves in
    // its mutants.
    return run_all(program, Copies{{"", project}}, work, mutants, workers, limits);
}

std::vector<Result> run_all(const std::string& program, const Copies& copies, const fs::path& work,
                            const std::vector<Mutant>& mutants, int workers, const Limits& limits) {
    // Sized before the threads start, so that each thread writes only the element of its own index
    // and no lock is needed.
    std::vector<Result> results(mutants.size());
    std::atomic<std::size_t> next{0};
    fs::create_directories(work);
    auto worker = [&] {
        // The atomic increment hands each index to one thread; a thread ends when it gets one past
        // the last mutant.
        for (std::size_t k = next++; k < mutants.size(); k = next++) {
            const Mutant& m = mutants[k];
            const fs::path dir = work / ("m" + std::to_string(m.number));
            fs::remove_all(dir);
            const auto copy = std::find_if(copies.begin(), copies.end(), [&](const auto& c) { return c.first == m.copy; });
            if (copy == copies.end()) {
                results[k].mutant = m;
                results[k].outcome = Outcome::signal;
                results[k].detail = "no copy " + m.copy;
                continue;
            }
            fs::copy(copy->second, dir, fs::copy_options::recursive);
            apply(m, dir);
            results[k] = run_in(program, dir, m.file, m.threads, limits);
            // Set after the run because run_in returns a fresh Result that knows nothing of the
            // mutant.
            results[k].mutant = m;
            fs::remove_all(dir);
        }
    };
    std::vector<std::thread> pool;
    for (int w = 0; w < std::max(1, workers); ++w) pool.emplace_back(worker);
    // The threads use next, results and the arguments by reference, so all must end before the
    // function returns.
    for (std::thread& t : pool) t.join();
    return results;
}

std::map<Outcome, int> tally(const std::vector<Result>& results) {
    std::map<Outcome, int> n;
    // An outcome that did not occur has no entry in the map.
    for (const Result& r : results) ++n[r.outcome];
    return n;
}

std::string describe(const Result& r) {
    const Mutant& m = r.mutant;
    std::ostringstream s;
    s << "mutant " << m.number << ": " << (m.copy.empty() ? "" : m.copy + " copy, ") << m.file << " line "
      << m.line;
    if (m.value.empty()) {
        s << " blanked (\"" << m.original << "\")";
    } else {
        s << " column " << m.column << ": \"" << m.original << "\" -> \"" << m.value << "\"";
    }
    if (m.second.line > 0)
        s << ", line " << m.second.line << " column " << m.second.column << ": \"" << m.second.original << "\" -> \""
          << m.second.value << "\"";
    s << " (" << m.threads << (m.threads == 1 ? " thread" : " threads") << "): " << outcome_name(r.outcome);
    // For a run the guard stopped, run_in returns before it sets the status, so there is none to
    // show.
    if (r.outcome != Outcome::hang && r.outcome != Outcome::long_run && r.outcome != Outcome::memory)
        s << ", status " << r.status;
    s << "\n";
    for (const std::string& l : e2e::lines_of(r.detail)) s << "  " << l << "\n";
    s << r.last_lines;
    return s.str();
}

std::string summary(const std::vector<Result>& results) {
    // Not const, because the operator [] below adds a 0 for each outcome that did not occur, so
    // that its row is still printed.
    auto n = tally(results);
    std::ostringstream s;
    s << "mutants                        " << results.size() << "\n"
      << "normal ends                    " << n[Outcome::normal] << "\n"
      << "refusals naming the file       " << n[Outcome::refused] << "\n"
      << "long runs (stopped, printing)  " << n[Outcome::long_run] << "\n"
      << "hangs                          " << n[Outcome::hang] << "\n"
      << "stopped for their memory       " << n[Outcome::memory] << "\n"
      << "signals                        " << n[Outcome::signal] << "\n"
      << "sanitizer or trap reports      " << n[Outcome::sanitizer] << "\n"
      << "normal ends with bad fields    " << n[Outcome::bad_tables] << "\n"
      << "errors naming no changed file  " << n[Outcome::unnamed_error] << "\n";
    return s.str();
}

}  // namespace zelk::mutation
