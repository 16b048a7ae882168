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
      static_cast<std::int8_t*>(item.data)[i] = static_cast<std::int8_t>(v);
      return;
    case ItemKind::Int16:
      if (v < INT16_MIN || v > INT16_MAX)
        Fail(ErrIntegerOverflow);
      static_cast<std::int16_t*>(item.data)[i] = static_cast<std::int16_t>(v);
      return;
    default:
      if (v < INT32_MIN || v > INT32_MAX)
        Fail(ErrIntegerOverflow);
      static_cast<std::int32_t*>(item.data)[i] = static_cast<std::int32_t>(v);
      return;
  }
}

void StoreReal(const Item& item, std::size_t i, double v) {
  if (item.kind == ItemKind::Real32)
    static_cast<float*>(item.data)[i] = static_cast<float>(v);
  else
    static_cast<double*>(item.data)[i] = v;
}

void StoreText(const Item& item, std::size_t i, std::string_view chars) {
  char* out;
  std::size_t length;
  if (item.isString) {
    std::string& s = static_cast<std::string*>(item.data)[i];
    out = s.data();
    length = s.size();
  } else {
    out = static_cast<char*>(item.data) + i * item.length;
    length = item.length;
  }
  for (std::size_t k = 0; k < length; ++k) out[k] = k < chars.size() ? chars[k] : ' ';
}

namespace {

std::string Fit(const std::string& text, int w) {
  std::size_t width = static_cast<std::size_t>(w);
  if (text.size() > width)
    return std::string(width, '*');
  return std::string(width - text.size(), ' ') + text;
}

// A value as 0.D times ten to the power p, D of at most 16 significant digits without
// trailing zeros; zero (negative zero too) gives D = "0", p = 0 and no sign.
struct Decimal {
  std::string digits;
  int p = 0;
  bool negative = false;

  char Digit(int i) const {
    return i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)]
                                                         : '0';
  }
  bool AllZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

Decimal ToDecimal(double v) {
  Decimal r;
  if (v == 0) {
    r.digits = "0";
    return r;
  }
  char buf[64];
  // "-d.ddddddddddddddde+XX": 16 digits, correctly rounded.
  *std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, 15).ptr = '\0';
  const char* s = buf;
  if (*s == '-') {
    r.negative = true;
    ++s;
  }
  for (; *s != 'e'; ++s)
    if (*s != '.')
      r.digits += *s;
  r.p = std::atoi(s + 1) + 1;
  while (r.digits.size() > 1 && r.digits.back() == '0') r.digits.pop_back();
  return r;
}

// Rounds D to n digits, half away from zero on the decimal digits; an all-9 string becomes "1"
// and n zeros, with p one larger. Returns whether it carried into a new leading digit.
bool RoundDigits(Decimal& x, int n) {
  if (n < 0)
    n = 0;
  if (static_cast<int>(x.digits.size()) <= n)
    return false;
  bool up = x.digits[static_cast<std::size_t>(n)] >= '5';
  x.digits.resize(static_cast<std::size_t>(n));
  if (!up)
    return false;
  int i = n - 1;
  while (i >= 0 && x.digits[static_cast<std::size_t>(i)] == '9') {
    x.digits[static_cast<std::size_t>(i)] = '0';
    --i;
  }
  if (i >= 0) {
    ++x.digits[static_cast<std::size_t>(i)];
    return false;
  }
  x.digits.insert(x.digits.begin(), '1');
  ++x.p;
  return true;
}

}  // namespace

std::string IntegerText(std::int64_t v, int w) {
  return Fit(std::to_string(v), w);
}

std::string FixedText(double v, int w, int d, int cap) {
  if (!std::isfinite(v))
    return std::string(static_cast<std::size_t>(w), '*');
  Decimal x = ToDecimal(v);
  if (x.p < -d) {  // every shown digit would be zero
    return Fit(d == 0 ? "0." : "." + std::string(static_cast<std::size_t>(d), '0'), w);
  }
  int m = x.p;
  int n = d + x.p;
  if (RoundDigits(x, std::min(n, cap))) {
    ++m;
    ++n;
  }
  std::string text;
  if (x.negative && !x.AllZero())
    text += '-';
  if (m == 0 && n == 0)
    text += '0';
  for (int i = 0; i < m; ++i) text += x.Digit(i);
  text += '.';
  for (int i = m; i < 0; ++i) text += '0';
  for (int i = std::max(m, 0); i < n; ++i) text += x.Digit(i);
  return Fit(text, w);
}

std::string ExponentText(double v, int w, int d, int cap) {
  if (!std::isfinite(v))
    return std::string(static_cast<std::size_t>(w), '*');
  Decimal x = ToDecimal(v);
  RoundDigits(x, std::min(d, cap));
  std::string text;
  if (x.negative && !x.AllZero())
    text += '-';
  text += '.';
  for (int i = 0; i < d; ++i) text += x.Digit(i);
  int p = x.p;
  int magnitude = p < 0 ? -p : p;
  if (magnitude > 999)
    return std::string(static_cast<std::size_t>(w), '*');
  char exponent[8];
  if (magnitude > 99)
    std::snprintf(exponent, sizeof exponent, "%c%03d", p < 0 ? '-' : '+', magnitude);
  else
    std::snprintf(exponent, sizeof exponent, "E%c%02d", p < 0 ? '-' : '+', magnitude);
  text += exponent;
  return Fit(text, w);
}

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string Squeeze(std::string_view field) {
  std::string s;
  for (char c : field)
    if (!IsBlank(c))
      s += c;
  return s;
}

}  // namespace

std::int64_t ParseIntegerText(std::string_view field) {
  std::string s = Squeeze(field);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    negative = s[i++] == '-';
  if (i == s.size()) {
    if (s.empty())
      return 0;
    Fail(ErrInvalidCharacter);  // a sign alone
  }
  std::int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i]))
      Fail(ErrInvalidCharacter);
    v = v * 10 + (s[i] - '0');
    if (v > std::int64_t{1} << 40)
      Fail(ErrIntegerOverflow);
  }
  return negative ? -v : v;
}

double ParseRealText(std::string_view field, int d, bool single) {
  // The field without its blanks, and then the number as "-digits" "e" exponent for the C
  // library's conversion; both in stack buffers unless the field is unusually long.
  char smallField[128];
  char smallText[160];
  std::string largeField, largeText;
  char* s = smallField;
  char* text = smallText;
  if (field.size() > sizeof smallField) {
    largeField.resize(field.size());
    largeText.resize(field.size() + 32);
    s = largeField.data();
    text = largeText.data();
  }
  std::size_t n = 0;
  for (char c : field)
    if (!IsBlank(c))
      s[n++] = c;
  if (n == 0)
    return 0;
  std::size_t i = 0;
  std::size_t t = 0;
  if (s[i] == '+' || s[i] == '-') {
    if (s[i] == '-')
      text[t++] = '-';
    ++i;
  }
  const std::size_t firstDigit = t;
  int fraction = 0;
  bool point = false;
  for (; i < n; ++i) {
    char c = s[i];
    if (IsDigit(c)) {
      text[t++] = c;
      if (point)
        ++fraction;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (t == firstDigit)
    text[t++] = '0';  // a sign or a point alone reads as zero
  long exponent = 0;
  if (i < n) {
    char c = s[i];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd')
      ++i;
    else if (c != '+' && c != '-')
      Fail(ErrInvalidCharacter);
    bool exponentNegative = false;
    if (i < n && (s[i] == '+' || s[i] == '-'))
      exponentNegative = s[i++] == '-';
    if (i == n)
      Fail(ErrInvalidCharacter);
    for (; i < n; ++i) {
      if (!IsDigit(s[i]))
        Fail(ErrInvalidCharacter);
      if (exponent < 100000)
        exponent = exponent * 10 + (s[i] - '0');
    }
    if (exponentNegative)
      exponent = -exponent;
  }
  exponent -= point ? fraction : d;
  text[t++] = 'e';
  t = static_cast<std::size_t>(std::to_chars(text + t, text + t + 24, exponent).ptr - text);
  text[t] = '\0';
  double v;
  if (single) {
    float f = std::strtof(text, nullptr);
    if (std::isinf(f))
      Fail(ErrRealOutOfRange);
    v = f;
  } else {
    v = std::strtod(text, nullptr);
    if (std::isinf(v))
      Fail(ErrRealOutOfRange);
  }
  return v;
}

}  // namespace bravelt::detail
