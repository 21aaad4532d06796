/*
 * Checks arrays that are indexed from 1 by default and stored column by column, along with the
 * blank-padded text they can hold and the Fortran-style numeric helpers. The array tests follow a
 * life cycle: declared, created with a name and bounds, used by index or as a whole, released and
 * perhaps created again. The name given at creation matters later, because the fatal messages
 * quote it. The tests that index outside the bounds are built only when ZELK_BOUNDS_CHECK is
 * defined.
 */
#include "support/array.h"

#include <gtest/gtest.h>

#include "support/numeric.h"
#include "support/text.h"

namespace zelk {
namespace {

TEST(Array, NeverCreatedThenCreatedWithZeros) {
    Array2<float> a;
    EXPECT_FALSE(a.created());
    a.create("a", 3, 4);
    EXPECT_TRUE(a.created());
    EXPECT_EQ(a.size(), 12);
    for (float x : a) EXPECT_EQ(x, 0.0f);
}

TEST(Array, ColumnMajorWithFirstIndexOne) {
    Array3<int> a;
    a.create("a", 2, 3, 4);
    int n = 0;
    for (int k = 1; k <= 4; ++k)
        for (int j = 1; j <= 3; ++j)
            for (int i = 1; i <= 2; ++i) a(i, j, k) = n++;
    // The loops count n with i running fastest, so element (i, j, k) must lie at (i-1) + 2*(j-1) +
    // 6*(k-1); a(2, 3, 1) is at 1 + 4 = 5.
    for (int m = 0; m < 24; ++m) EXPECT_EQ(a.data()[m], m);
    EXPECT_EQ(&a(2, 1, 1) - &a(1, 1, 1), 1);
    EXPECT_EQ(&a(1, 2, 1) - &a(1, 1, 1), 2);
    EXPECT_EQ(&a(1, 1, 2) - &a(1, 1, 1), 6);
}

TEST(Array, LowerBoundZeroDimension) {
    Array2<float> h;
    h.create("hrnopcp", 3, Dim::range(0, 2));
    EXPECT_EQ(h.lbound(2), 0);
    EXPECT_EQ(h.ubound(2), 2);
    EXPECT_EQ(h.extent(2), 3);
    h(3, 0) = 1.0f;
    h(1, 2) = 2.0f;
    EXPECT_EQ(h.data()[2], 1.0f);
    // The offset uses the lower bound of each dimension: h(1, 2) is at (1-1) + 3*(2-0) = 6, and
    // h(3, 0) above is at 2.
    EXPECT_EQ(h.data()[6], 2.0f);
}

TEST(Array, ExtentBelowOneGivesEmptyCreatedArray) {
    // An extent below one becomes 0 instead of an error, so created() can be true while size() is
    // 0.
    for (std::int64_t n : {0, -1, -100}) {
        Array2<float> a;
        a.create("a", 5, n);
        EXPECT_TRUE(a.created());
        EXPECT_EQ(a.extent(2), 0);
        EXPECT_EQ(a.size(), 0);
        a.fill(3.0f);  // nothing to set
        a.divide(2.0f);
    }
}

TEST(Array, FillCopyAddDivide) {
    Array1<float> a, b;
    a.create("a", 4);
    b.create("b", 4);
    a.fill(2.0f);
    b.copy_from(a);
    b.add(a);
    b.divide(4.0f);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(b(i), 1.0f);
}

TEST(Array, ReleaseGivesBackStorageAndAllowsANewCreation) {
    Array3<float> a;
    a.create("sol_pst", 2, 3, Dim::range(0, 4));
    a.fill(7.0f);
    // Bounds 0 to 4 make five layers, so 2 * 3 * 5 = 30 elements; the capacity may be larger.
    ASSERT_GE(a.capacity(), 30);
    a.release();
    EXPECT_FALSE(a.created());
    EXPECT_EQ(a.size(), 0);
    EXPECT_EQ(a.capacity(), 0);
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(a.extent(d), 0);
    EXPECT_TRUE(a.same_shape(Array3<float>()));  // as if never created
    // The name outlives the storage, which lets a bounds message still name a released array.
    EXPECT_STREQ(a.name(), "sol_pst");

    a.release();  // a second release changes nothing
    EXPECT_FALSE(a.created());
    EXPECT_EQ(a.capacity(), 0);

    // A new creation after the release has fresh zeros and the new bounds.
    a.create("sol_pst", 1, 2, 2);
    EXPECT_TRUE(a.created());
    EXPECT_EQ(a.size(), 4);
    EXPECT_EQ(a.lbound(3), 1);
    for (float x : a) EXPECT_EQ(x, 0.0f);
}

TEST(Array, ReleaseOfANeverCreatedArrayDoesNothing) {
    Array1<int> a;
    a.release();
    EXPECT_FALSE(a.created());
    EXPECT_EQ(a.size(), 0);
    Array2<Text<4>> t;
    t.create("t", 2, 2);
    t.release();
    EXPECT_FALSE(t.created());
    EXPECT_EQ(t.capacity(), 0);
}

TEST(Array, TextElementsStartBlank) {
    Array1<Text<5>> t;
    t.create("subnum", 2);
    EXPECT_EQ(t(1).view(), "     ");
    t(2) = "ab";
    EXPECT_TRUE(t(2) == "ab");
    EXPECT_TRUE(t(2) == "ab   ");
    EXPECT_FALSE(t(2) == "abc");
}

TEST(ArrayDeath, OverflowingElementCountEndsTheRun) {
    Array3<float> a;
    // The product is 2^40 * 2^30 * 2^4 = 2^74, too large for a signed 64-bit count.
    EXPECT_EXIT(a.create("huge", std::int64_t{1} << 40, std::int64_t{1} << 30, 16),
                ::testing::ExitedWithCode(1), "array size overflow.*huge");
}

#ifdef ZELK_BOUNDS_CHECK
TEST(ArrayDeath, IndexOutsideBoundsIsReportedWithBounds) {
    Array2<float> a;
    a.create("sol_z", 3, 2);
    EXPECT_DEATH(a(4, 1) = 1.0f, "index \\(4, 1\\) out of bounds of array sol_z\\(1:3, 1:2\\)");
    EXPECT_DEATH(a(1, 0) = 1.0f, "out of bounds");
}

TEST(ArrayDeath, IndexIntoAReleasedArrayIsReported) {
    Array1<float> a;
    a.create("gwtmp_ann", 3);
    a.release();
    EXPECT_DEATH(a(1) = 1.0f, "out of bounds of array gwtmp_ann");
}
#endif

TEST(Text, TruncatesPadsAndComparesIgnoringTrailingBlanks) {
    Text<4> t("abcdef");
    EXPECT_EQ(t.view(), "abcd");
    Text<13> f("file.cio");
    EXPECT_EQ(f.view(), "file.cio     ");
    EXPECT_EQ(f.trimmed(), "file.cio");
    EXPECT_TRUE(f == Text<13>("file.cio"));
    EXPECT_TRUE(Text<13>().blank());
}

TEST(Numeric, FortranConversions) {
    EXPECT_EQ(nint(2.5f), 3);
    // Halves round away from zero, on both sides.
    EXPECT_EQ(nint(-2.5f), -3);
    EXPECT_EQ(nint(2.4999f), 2);
    EXPECT_EQ(itrunc(-2.7f), -2);
    EXPECT_EQ(aint(-2.7f), -2.0f);
    // The remainder takes the sign of the first argument: -7 = 3 * (-2) - 1.
    EXPECT_EQ(mod(-7, 3), -1);
    EXPECT_EQ(amod(-7.0f, 3.0f), -1.0f);
    EXPECT_EQ(dim(5, 3), 2);
    EXPECT_EQ(dim(3.0f, 5.0f), 0.0f);
    EXPECT_EQ(sign(3, -1), -3);
    // A zero second argument counts as positive.
    EXPECT_EQ(sign(-3, 0), 3);
    EXPECT_EQ(sign(2.0f, -0.5f), -2.0f);
    EXPECT_NEAR(erfc_f(0.5f), 0.4795001f, 1e-6f);
}

}  // namespace
}  // namespace zelk
