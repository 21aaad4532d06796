// The message of a row value that is not a finite number (see finite_rows.h).
#include "output/finite_rows.h"

#include <algorithm>
#include <string>

#include "state/parm.h"
#include "support/fatal.h"

namespace zelk {

void row_not_finite(const Parm& p, ObjectKind kind, int n, const RowNames& names, int k, float v) {
    // With a list of 5, 22, k = 1 gives number 22, so the title is read from titles[21].
    const int number = value_number(names, k);
    std::string title;
    if (names.titles != nullptr && number >= 1 && number <= names.ntitles) {
        const std::string_view t = names.titles[number - 1].trimmed();
        // For an all-blank title find_first_not_of gives npos; min caps it at the size, so substr
        // returns empty instead of throwing.
        title = std::string(t.substr(std::min(t.find_first_not_of(' '), t.size())));
    }
    // A finite v would be reported as infinite, so callers test it first, as check_row does.
    fatal(object_name(p, kind, n) + ": value " + std::to_string(number) + (title.empty() ? "" : " (" + title + ")") +
          " of its row of " + std::string(names.table) + " on day " + std::to_string(p.iida) + " of " +
          std::to_string(p.iyr) + " is " + (std::isnan(v) ? "not a number" : "infinite") +
          ": an input value that is zero or out of range has made it; check " + files_to_check(p, kind, n));
}

}  // namespace zelk
