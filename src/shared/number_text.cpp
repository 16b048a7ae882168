// Item element access and the texts of numeric fields: I, F and E output, numeric input.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "shared/record_internal.h"

namespace bravelt::detail {

bool IsInteger(ItemKind k) {
  return k == ItemKind::Int8 || k == ItemKind::Int16 || k == ItemKind::Int32;
}
bool IsReal(ItemKind k) {
  return k == ItemKind::Real32 || k == ItemKind::Real64;
}

std::int64_t GetInteger(const Item& item, std::size_t i) {
  switch (item.kind) {
    case ItemKind::Int8:
      return static_cast<const std::int8_t*>(item.data)[i];
    case ItemKind::Int16:
      return static_cast<const std::int16_t*>(item.data)[i];
    default:
      return static_cast<const std::int32_t*>(item.data)[i];
  }
}

double GetReal(const Item& item, std::size_t i) {
  if (item.kind == ItemKind::Real32)
    return static_cast<const float*>(item.data)[i];
  return static_cast<const double*>(item.data)[i];
}

std::size_t TextLength(const Item& item, std::size_t i) {
  if (item.isString)
    return static_cast<const std::string*>(item.data)[i].size();
  return item.length;
}

std::string_view GetText(const Item& item, std::size_t i) {
  if (item.isString)
    return static_cast<const std::string*>(item.data)[i];
  return std::string_view(static_cast<const char*>(item.data) + i * item.length, item.length);
}

void StoreInteger(const Item& item, std::size_t i, std::int64_t v) {
  switch (item.kind) {
    case ItemKind::Int8:
      if (v < INT8_MIN || v > INT8_MAX)
        Fail(ErrIntegerOverflow);
      static_cast<std::int8_t*>(item.target)[i] = static_cast<std::int8_t>(v);
      return;
    case ItemKind::Int16:
      if (v < INT16_MIN || v > INT16_MAX)
        Fail(ErrIntegerOverflow);
      static_cast<std::int16_t*>(item.target)[i] = static_cast<std::int16_t>(v);
      return;
    default:
      if (v < INT32_MIN || v > INT32_MAX)
        Fail(ErrIntegerOverflow);
      static_cast<std::int32_t*>(item.target)[i] = static_cast<std::int32_t>(v);
      return;
  }
}

void StoreReal(const Item& item, std::size_t i, double v) {
  if (item.kind == ItemKind::Real32)
    static_cast<float*>(item.target)[i] = static_cast<float>(v);
  else
    static_cast<double*>(item.target)[i] = v;
}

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
  for (std::size_t k = 0; k < length; ++k) out[k] = k < chars.size() ? chars[k] : ' ';
}

namespace {

// Right-aligns the text appended to out since start in w characters, or makes it w asterisks
// when it is longer.
void FitField(std::string& out, std::size_t start, int w) {
  std::size_t width = static_cast<std::size_t>(w);
  std::size_t length = out.size() - start;
  if (length > width) {
    out.resize(start);
    out.append(width, '*');
  } else if (length < width) {
    out.insert(start, width - length, ' ');
  }
}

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

Decimal ToDecimal(double v) {
  Decimal r;
  if (v == 0) {
    r.digits[0] = '0';
    r.size = 1;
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
  char text[24];
  std::string_view digits(
      text, static_cast<std::size_t>(std::to_chars(text, text + sizeof text, v).ptr - text));
  std::size_t start = out.size();
  out += digits;
  FitField(out, start, w);
}

void AppendFixedText(std::string& out, double v, int w, int d, int cap) {
  if (!std::isfinite(v))
    return FillField(out, w, '*');
  std::size_t start = out.size();
  Decimal x = ToDecimal(v);
  if (x.p < -d) {  // every shown digit would be zero
    if (d == 0)
      out += "0.";
    else
      out.append(1, '.').append(static_cast<std::size_t>(d), '0');
    return FitField(out, start, w);
  }
  int m = x.p;
  int n = d + x.p;
  if (RoundDigits(x, std::min(n, cap))) {
    ++m;
    ++n;
  }
  if (x.negative && !x.AllZero())
    out += '-';
  if (m == 0 && n == 0)
    out += '0';
  for (int i = 0; i < m; ++i) out += x.Digit(i);
  out += '.';
  if (m < 0)
    out.append(static_cast<std::size_t>(-m), '0');
  for (int i = std::max(m, 0); i < n; ++i) out += x.Digit(i);
  FitField(out, start, w);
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
  std::size_t start = out.size();
  if (x.negative && !x.AllZero())
    out += '-';
  out += '.';
  for (int i = 0; i < d; ++i) out += x.Digit(i);
  // Beyond an exponent of 99 the "E" gives its place to a third digit.
  if (magnitude <= 99)
    out += 'E';
  out += p < 0 ? '-' : '+';
  if (magnitude > 99)
    out += static_cast<char>('0' + magnitude / 100);
  out += static_cast<char>('0' + magnitude / 10 % 10);
  out += static_cast<char>('0' + magnitude % 10);
  FitField(out, start, w);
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

}  // namespace

double ParseRealText(std::string_view field, int d, bool single) {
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
