/*
 * Steps the program's day and period routines through a pass, and splits binary result files into
 * records that tests can compare. The clock lives in Parm, shared by the resets, the fill callback
 * and the writers, so the order of calls matters. Payloads cut out here are decoded later through
 * le32.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "output/output_record.h"
#include "output/period.h"
#include "run/run.h"
#include "state/calendar.h"

namespace zelk::output_test {

namespace {

std::uint32_t le32(const unsigned char* b) {
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

}  // namespace

// Fields count from 1, so field 3 starts at byte 8; the caller must stay within fields().
int Record::int_at(int field) const {
    return static_cast<int>(le32(payload.data() + 4 * (field - 1)));
}

float Record::real_at(int field) const {
    return std::bit_cast<float>(le32(payload.data() + 4 * (field - 1)));
}

void run_pass(Parm& p, const std::function<void(Parm&)>& fill) {
    for (p.curyr = 1; p.curyr <= p.nbyr; ++p.curyr) {
        // leapyr is 0 in a leap year, so 366 - leapyr gives 366 days for 2000 and 365 for 2001.
        p.leapyr = p.iyr % 4 == 0 ? 0 : 1;
        p.ndays.copy_from(p.leapyr == 0 ? p.ndays_leap : p.ndays_noleap);
        p.id1 = (p.curyr == 1 && p.idaf > 0) ? p.idaf : 1;
        const int last = (p.curyr == p.nbyr && p.idal > 0) ? p.idal : 366 - p.leapyr;
        sim_inityr(p);
        p.iida = p.id1;
        xmon(p);
        for (p.i = p.id1; p.i <= last; ++p.i) {
            if (p.i_mo != p.mo_chk) p.immo += 1;
            sim_initday(p);
            if (p.curyr > p.nyskip) p.ndmo(p.i_mo) += 1;
            fill(p);
            if (p.curyr > p.nyskip) writed(p);
            // writem needs the clock already on the next day to see a month end, while writed
            // above needs the current day.
            p.iida = p.i + 1;
            xmon(p);
            if (p.curyr > p.nyskip) writem(p);
        }
        p.iyr += 1;
    }
}

std::vector<Record> unformatted_records(const std::string& bytes) {
    std::vector<Record> out;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t pos = 0;
    while (pos + 4 <= bytes.size()) {
        const std::uint32_t n = le32(b + pos);
        // Two 4-byte lengths frame each payload, so 24 bytes of data take 32.
        if (pos + 8 + n > bytes.size()) {
            ADD_FAILURE() << "record of " << n << " bytes runs past the end of the file";
            break;
        }
        Record r;
        r.payload.assign(b + pos + 4, b + pos + 4 + n);
        EXPECT_EQ(le32(b + pos + 4 + n), n) << "trailing length of record " << out.size() + 1;
        out.push_back(std::move(r));
        pos += 8 + n;
    }
    // One to three leftover bytes end the loop and fail here.
    EXPECT_EQ(pos, bytes.size());
    return out;
}

}  // namespace zelk::output_test
