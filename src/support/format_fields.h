// Single fields of the formatted writer, each exactly w characters at `out`
// (also used by the list-directed writer): Iw.m (m < 0: none given), Fw.d,
// Ew.dEe (e = 0: two exponent digits, or three without the 'E'), ESw.dEe
// with sci = true. The rules are those of format_write.h.
#pragma once

namespace zelk {

void put_int(char* out, int w, int m, int v);
void put_fixed(char* out, int w, int d, float x);
void put_exp(char* out, int w, int d, int e, bool sci, float x);

// The same fields by exact integer arithmetic on the bits of the float,
// which put_fixed and put_exp fall back on where their faster scaling in
// double cannot decide (and which the tests hold them to).
void put_fixed_exact(char* out, int w, int d, float x);
void put_exp_exact(char* out, int w, int d, int e, bool sci, float x);

// The nd (1 .. 64) significant digits of ax > 0, correctly rounded, into
// dig (no point); returns the decimal exponent of the first digit
// (ax = d.ddd x 10^exponent).
int scientific_digits(float ax, int nd, char* dig);

// n values `stride` elements apart, one field after the other from `out`
// (n * w characters).
void put_int_run(char* out, int w, int m, const int* v, int n, long stride);
void put_fixed_run(char* out, int w, int d, const float* v, int n, long stride);
void put_exp_run(char* out, int w, int d, int e, bool sci, const float* v, int n, long stride);

}  // namespace zelk
