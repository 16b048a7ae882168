// Item element access and the texts of numeric fields: I, F and E output, numeric input.
#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "shared/record_internal.h"

namespace bravelt::detail {

void StoreText(const Item& item, std::size_t i, std::string_view chars) {
  char* out;
  std::size_t length;
  if (item.isString) {
    std::string& s = static_cast<std::string*>(item.target)[i];
    out = s.data();
    length = s.size();
  } else {
    out = static_cast<char*>(item.target) + i * item.length;
    length = item.length;
  }
  const std::size_t n = std::min(length, chars.size());
  if (n > 0)
    std::memmove(out, chars.data(), n);
  if (length > n)
    std::memset(out + n, ' ', length - n);
}

namespace {

void FillField(std::string& out, int w, char c) {
  out.append(static_cast<std::size_t>(w), c);
}

// A value as 0.D times ten to the power p, D of at most 16 significant digits without
// trailing zeros; zero (negative zero too) gives D = "0", p = 0 and no sign.
struct Decimal {
  static constexpr int kMaxDigits = 17;  // 16 digits, and one more after a carry
  char digits[kMaxDigits];
  int size = 0;
  int p = 0;
  bool negative = false;

  char Digit(int i) const { return i >= 0 && i < size ? digits[i] : '0'; }
  bool AllZero() const {
    for (int i = 0; i < size; ++i)
      if (digits[i] != '0')
        return false;
    return true;
  }
};

// 10^k for k = 0..22, the powers whose products with a 53-bit mantissa fit in 128 bits.
constexpr int kMaxExactPower = 22;
constexpr auto kPowersOfTen = [] {
  std::array<unsigned __int128, kMaxExactPower + 1> p{};
  p[0] = 1;
  for (int k = 1; k <= kMaxExactPower; ++k) p[k] = p[k - 1] * 10;
  return p;
}();
constexpr std::uint64_t kLowest16Digits = 1'000'000'000'000'000;  // 10^15
constexpr std::uint64_t kPast16Digits = 10'000'000'000'000'000;   // 10^16

// The eight decimal digits of v < 10^8, with leading zeros, two at a time.
void WriteEightDigits(char* out, std::uint32_t v) {
  static constexpr auto kPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
      pairs[2 * i] = static_cast<char>('0' + i / 10);
      pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
  }();
  for (int i = 6; i >= 0; i -= 2) {
    const std::uint32_t pair = v % 100;
    v /= 100;
    out[i] = kPairs[2 * pair];
    out[i + 1] = kPairs[2 * pair + 1];
  }
}

// The 16 significant digits of a positive normal value m * 2^e, rounded to nearest (ties to
// even), when the work fits in 128-bit integers: q = v * 10^k for the k that gives q 16 digits
// before the point. Exact, so it gives what the library's conversion gives, and much faster.
// False when v is out of that range (below about 1e-7 or from 1e16 on).
bool ToDecimalExact(double v, Decimal& r) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  const int biased = static_cast<int>(bits >> 52 & 0x7ff);
  if (biased == 0 || biased == 0x7ff)
    return false;
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
  const int e = biased - 1075;
  // v lies in [2^(e+52), 2^(e+53)): its decimal exponent is e10 or e10 + 1.
  const int e10 = (e + 52) * 78913 >> 18;  // floor((e + 52) * log10(2)) in this range
  for (int k = 15 - e10; k >= 14 - e10; --k) {
    if (k < 0 || k > kMaxExactPower || e < -127 || e > 11)
      return false;
    unsigned __int128 n = static_cast<unsigned __int128>(m) * kPowersOfTen[k];
    std::uint64_t q;
    bool up = false;
    if (e >= 0) {
      q = static_cast<std::uint64_t>(n << e);
    } else {
      const int s = -e;
      const unsigned __int128 whole = n >> s;
      if (whole >= kPast16Digits)
        continue;  // the exponent is e10 + 1
      q = static_cast<std::uint64_t>(whole);
      const unsigned __int128 rest = n - (whole << s);
      const unsigned __int128 half = static_cast<unsigned __int128>(1) << (s - 1);
      up = rest > half || (rest == half && (q & 1) != 0);
    }
    if (q >= kPast16Digits)
      continue;
    if (q < kLowest16Digits)
      return false;  // cannot happen for a normal value; the library decides then
    int p = 16 - k;  // v = 0.q * 10^p
    if (up && ++q == kPast16Digits) {
      q = kLowest16Digits;
      ++p;
    }
    WriteEightDigits(r.digits, static_cast<std::uint32_t>(q / 100'000'000));
    WriteEightDigits(r.digits + 8, static_cast<std::uint32_t>(q % 100'000'000));
    r.size = 16;
    r.p = p;
    while (r.size > 1 && r.digits[r.size - 1] == '0') --r.size;
    return true;
  }
  return false;
}

Decimal ToDecimal(double v) {
  Decimal r;
  if (v == 0) {
    r.digits[0] = '0';
    r.size = 1;
    return r;
  }
  if (v < 0) {
    if (ToDecimalExact(-v, r)) {
      r.negative = true;
      return r;
    }
  } else if (ToDecimalExact(v, r)) {
    return r;
  }
  char buf[64];
  // "-d.ddddddddddddddde+XX": 16 digits, correctly rounded.
  const char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 15).ptr;
  const char* s = buf;
  if (*s == '-') {
    r.negative = true;
    ++s;
  }
  for (; *s != 'e'; ++s)
    if (*s != '.')
      r.digits[r.size++] = *s;
  ++s;  // the exponent, with its sign
  if (*s == '+')
    ++s;
  int exponent = 0;
  std::from_chars(s, end, exponent);
  r.p = exponent + 1;
  while (r.size > 1 && r.digits[r.size - 1] == '0') --r.size;
  return r;
}

// Rounds D to n digits, half away from zero on the decimal digits; an all-9 string becomes "1"
// and n zeros, with p one larger. Returns whether it carried into a new leading digit.
bool RoundDigits(Decimal& x, int n) {
  if (n < 0)
    n = 0;
  if (x.size <= n)
    return false;
  bool up = x.digits[n] >= '5';
  x.size = n;
  if (!up)
    return false;
  int i = n - 1;
  while (i >= 0 && x.digits[i] == '9') {
    x.digits[i] = '0';
    --i;
  }
  if (i >= 0) {
    ++x.digits[i];
    return false;
  }
  for (int k = n; k > 0; --k) x.digits[k] = x.digits[k - 1];
  x.digits[0] = '1';
  ++x.size;
  ++x.p;
  return true;
}

}  // namespace

void AppendIntegerText(std::string& out, std::int64_t v, int w) {
  if (v >= 0 && v <= 9) {  // a single digit, as the codes of a grid's cells are
    const auto blanks = static_cast<std::size_t>(w) - 1;
    if (blanks > 8)
      out.append(blanks, ' ');
    else
      for (std::size_t i = 0; i < blanks; ++i) out += ' ';
    out += static_cast<char>('0' + v);
    return;
  }
  char text[24];
  const auto length =
      static_cast<std::size_t>(std::to_chars(text, text + sizeof text, v).ptr - text);
  const auto width = static_cast<std::size_t>(w);
  if (length > width)
    return FillField(out, w, '*');
  // Most fields are a few characters wide: character by character is then the cheapest way.
  if (width - length > 8)
    out.append(width - length, ' ');
  else
    for (std::size_t i = length; i < width; ++i) out += ' ';
  for (std::size_t i = 0; i < length; ++i) out += text[i];
}

namespace {

// The characters of one numeric field as they are made, on the stack unless the field is
// unusually long; `most` bounds their number.
class FieldText {
 public:
  explicit FieldText(std::size_t most) {
    if (most > sizeof small_) {
      large_.resize(most);
      chars_ = large_.data();
    }
  }
  FieldText(const FieldText&) = delete;
  FieldText& operator=(const FieldText&) = delete;
  void Put(char c) { chars_[size_++] = c; }
  void Put(std::size_t count, char c) {
    std::memset(chars_ + size_, c, count);
    size_ += count;
  }
  // Appends the text right-aligned in w characters, or w asterisks when it is longer.
  void AppendTo(std::string& out, int w) const {
    const auto width = static_cast<std::size_t>(w);
    if (size_ > width)
      return FillField(out, w, '*');
    out.append(width - size_, ' ');
    out.append(chars_, size_);
  }

 private:
  char small_[64];
  std::string large_;
  char* chars_ = small_;
  std::size_t size_ = 0;
};

}  // namespace

void AppendFixedText(std::string& out, double v, int w, int d, int cap) {
  if (!std::isfinite(v))
    return FillField(out, w, '*');
  Decimal x = ToDecimal(v);
  const auto decimals = static_cast<std::size_t>(d);
  if (x.p < -d) {  // every shown digit would be zero
    FieldText text(decimals + 2);
    if (d == 0)
      text.Put('0');
    text.Put('.');
    text.Put(decimals, '0');
    return text.AppendTo(out, w);
  }
  int m = x.p;
  int n = d + x.p;
  if (RoundDigits(x, std::min(n, cap))) {
    ++m;
    ++n;
  }
  FieldText text(static_cast<std::size_t>(std::abs(m)) + static_cast<std::size_t>(std::abs(n)) +
                 decimals + 8);
  if (x.negative && !x.AllZero())
    text.Put('-');
  if (m == 0 && n == 0)
    text.Put('0');
  for (int i = 0; i < m; ++i) text.Put(x.Digit(i));
  text.Put('.');
  if (m < 0)
    text.Put(static_cast<std::size_t>(-m), '0');
  for (int i = std::max(m, 0); i < n; ++i) text.Put(x.Digit(i));
  text.AppendTo(out, w);
}

void AppendExponentText(std::string& out, double v, int w, int d, int cap) {
  if (!std::isfinite(v))
    return FillField(out, w, '*');
  Decimal x = ToDecimal(v);
  RoundDigits(x, std::min(d, cap));
  int p = x.p;
  int magnitude = p < 0 ? -p : p;
  if (magnitude > 999)
    return FillField(out, w, '*');
  FieldText text(static_cast<std::size_t>(d) + 8);
  if (x.negative && !x.AllZero())
    text.Put('-');
  text.Put('.');
  for (int i = 0; i < d; ++i) text.Put(x.Digit(i));
  // Beyond an exponent of 99 the "E" gives its place to a third digit.
  if (magnitude <= 99)
    text.Put('E');
  text.Put(p < 0 ? '-' : '+');
  if (magnitude > 99)
    text.Put(static_cast<char>('0' + magnitude / 100));
  text.Put(static_cast<char>('0' + magnitude / 10 % 10));
  text.Put(static_cast<char>('0' + magnitude % 10));
  text.AppendTo(out, w);
}

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The characters of a numeric field one by one, its blanks and tabs passed over.
class FieldChars {
 public:
  explicit FieldChars(std::string_view field) : field_(field) { SkipBlanks(); }
  bool Done() const { return pos_ >= field_.size(); }
  char Peek() const { return field_[pos_]; }
  void Advance() {
    ++pos_;
    SkipBlanks();
  }
  // Takes a sign if one comes next: true for a minus.
  bool TakeSign() {
    if (Done() || (Peek() != '+' && Peek() != '-'))
      return false;
    bool negative = Peek() == '-';
    Advance();
    return negative;
  }
  bool AtSign() const { return !Done() && (Peek() == '+' || Peek() == '-'); }

 private:
  void SkipBlanks() {
    while (pos_ < field_.size() && IsBlank(field_[pos_])) ++pos_;
  }
  std::string_view field_;
  std::size_t pos_ = 0;
};

// A decimal text "-digits" "e" exponent converted to the nearest value of the item's kind;
// beyond the kind's range is a failure, below it the value is zero (as the C library gives it).
template <class Real>
double ConvertDecimal(const char* first, const char* last, bool negative, long magnitude) {
  Real value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  if (error == std::errc::result_out_of_range) {
    if (magnitude > 0)
      Fail(ErrRealOutOfRange);
    value = negative ? -Real(0) : Real(0);
  }
  if (std::isinf(value))
    Fail(ErrRealOutOfRange);
  return value;
}

// The exponent behind the digits of a real: "E" or "D" and an optionally signed integer, or a
// bare sign and an integer; 0 when the field ends with the digits.
long ReadExponent(FieldChars& c) {
  if (c.Done())
    return 0;
  char ch = c.Peek();
  if (ch == 'E' || ch == 'e' || ch == 'D' || ch == 'd')
    c.Advance();
  else if (ch != '+' && ch != '-')
    Fail(ErrInvalidCharacter);
  bool negative = c.TakeSign();
  if (c.Done())
    Fail(ErrInvalidCharacter);
  long exponent = 0;
  for (; !c.Done(); c.Advance()) {
    if (!IsDigit(c.Peek()))
      Fail(ErrInvalidCharacter);
    if (exponent < 100000)
      exponent = exponent * 10 + (c.Peek() - '0');
  }
  return negative ? -exponent : exponent;
}

}  // namespace

std::int64_t ParseIntegerText(std::string_view field) {
  FieldChars c(field);
  if (c.Done())
    return 0;
  bool hasSign = c.AtSign();
  bool negative = c.TakeSign();
  if (hasSign && c.Done())
    Fail(ErrInvalidCharacter);  // a sign alone
  std::int64_t v = 0;
  for (; !c.Done(); c.Advance()) {
    if (!IsDigit(c.Peek()))
      Fail(ErrInvalidCharacter);
    v = v * 10 + (c.Peek() - '0');
    if (v > std::int64_t{1} << 40)
      Fail(ErrIntegerOverflow);
  }
  return negative ? -v : v;
}

namespace {

// Significant digits that an unsigned 64-bit integer holds whatever they are.
constexpr long kExactDigits = 19;

// The digits of a real with their optional point, copied to text without the point.
struct Mantissa {
  std::size_t length = 0;  // digits copied
  int fraction = 0;        // digits after the point
  bool point = false;
  long significant = 0;  // digits from the first non-zero one
};

Mantissa ReadMantissa(FieldChars& c, char* text) {
  Mantissa m;
  for (; !c.Done(); c.Advance()) {
    char ch = c.Peek();
    if (IsDigit(ch)) {
      text[m.length++] = ch;
      if (ch != '0' || m.significant > 0)
        ++m.significant;
      if (m.point)
        ++m.fraction;
    } else if (ch == '.' && !m.point) {
      m.point = true;
    } else {
      break;
    }
  }
  if (m.length == 0)
    text[m.length++] = '0';  // a sign or a point alone reads as zero
  return m;
}

// The value digits * 10^exponent in the kind Real when both the digits and the power of ten
// are exact in Real: one multiplication or division then rounds it correctly, as the
// conversion of the text would (for float: digits up to 2^24, powers up to 10^10; for
// double: 2^53 and 10^22). False otherwise.
template <class Real>
bool ExactQuotient(std::uint64_t digits, long exponent, double& value) {
  constexpr bool kSingle = std::is_same_v<Real, float>;
  constexpr std::uint64_t kMaxDigits = std::uint64_t{1} << (kSingle ? 24 : 53);
  constexpr long kMaxPower = kSingle ? 10 : 22;
  static constexpr Real kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (digits > kMaxDigits || exponent < -kMaxPower || exponent > kMaxPower)
    return false;
  const Real d = static_cast<Real>(digits);
  value = exponent < 0 ? d / kPowers[-exponent] : d * kPowers[exponent];
  return true;
}

// A real field of the plain shape read in one pass: blanks, an optional sign, digits with at
// most one point, an optional exponent ("E" or "D" and an optionally signed integer, or a bare
// sign and an integer), blanks. True with the value when its digits and power of ten give it
// exactly; false for any other field (blanks inside it, an error, many digits, a large
// exponent), which the general reading then takes.
bool ReadPlainReal(std::string_view field, int d, bool single, double& value) {
  const char* s = field.data();
  const char* end = s + field.size();
  while (s < end && IsBlank(*s)) ++s;
  while (end > s && IsBlank(end[-1])) --end;
  bool negative = false;
  if (s < end && (*s == '+' || *s == '-')) {
    negative = *s == '-';
    ++s;
  }
  // The digits: leading zeros, then the significant ones (while there are at most
  // kExactDigits of them, digits holds them exactly).
  std::uint64_t digits = 0;
  int significant = 0;
  int fraction = 0;
  bool point = false;
  const char* const first = s;
  while (s < end && *s == '0') ++s;
  for (; s < end && IsDigit(*s); ++s, ++significant)
    digits = digits * 10 + static_cast<std::uint64_t>(*s - '0');
  if (s < end && *s == '.') {
    point = true;
    ++s;
    if (significant == 0)
      for (; s < end && *s == '0'; ++s) ++fraction;
    for (; s < end && IsDigit(*s); ++s, ++significant, ++fraction)
      digits = digits * 10 + static_cast<std::uint64_t>(*s - '0');
  }
  if (s - first == static_cast<std::ptrdiff_t>(point) || significant > kExactDigits)
    return false;  // no digit at all, or too many to hold
  long exponent = 0;
  if (s < end) {
    const char ch = *s;
    if (ch == 'E' || ch == 'e' || ch == 'D' || ch == 'd')
      ++s;
    else if (ch != '+' && ch != '-')
      return false;
    bool negativeExponent = false;
    if (s < end && (*s == '+' || *s == '-')) {
      negativeExponent = *s == '-';
      ++s;
    }
    if (s == end)
      return false;
    for (; s < end; ++s) {
      if (!IsDigit(*s))
        return false;
      if (exponent < 100000)
        exponent = exponent * 10 + (*s - '0');
    }
    if (negativeExponent)
      exponent = -exponent;
  }
  exponent -= point ? fraction : d;
  if (!(single ? ExactQuotient<float>(digits, exponent, value)
               : ExactQuotient<double>(digits, exponent, value)))
    return false;
  if (negative)
    value = -value;
  return true;
}

}  // namespace

double ParseRealText(std::string_view field, int d, bool single) {
  double plain;
  if (ReadPlainReal(field, d, single, plain))
    return plain;
  // The number is rebuilt as "-digits" "e" exponent for a correctly rounded conversion, in a
  // stack buffer unless the field is unusually long.
  char small[160];
  std::string large;
  char* text = small;
  if (field.size() + 32 > sizeof small) {
    large.resize(field.size() + 32);
    text = large.data();
  }
  FieldChars c(field);
  if (c.Done())
    return 0;
  std::size_t t = 0;
  bool negative = c.TakeSign();
  if (negative)
    text[t++] = '-';
  Mantissa m = ReadMantissa(c, text + t);
  t += m.length;
  // Without a point the last d digits are the fraction.
  long exponent = ReadExponent(c) - (m.point ? m.fraction : d);
  text[t++] = 'e';
  t = static_cast<std::size_t>(std::to_chars(text + t, text + t + 24, exponent).ptr - text);
  // The decimal magnitude of the value, to tell an overflow from an underflow.
  long magnitude = m.significant + exponent;
  return single ? ConvertDecimal<float>(text, text + t, negative, magnitude)
                : ConvertDecimal<double>(text, text + t, negative, magnitude);
}

}  // namespace bravelt::detail
