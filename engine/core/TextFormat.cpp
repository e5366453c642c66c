/*
 * Formats numbers and other values as text, fills placeholder patterns, and parses text back into
 * numbers and booleans. Numeric layouts other than hexadecimal go through Number, a string of
 * decimal digits with a scale, so rounding and multiplying by powers of ten work on digits and not
 * on binary fractions. StandardFormat tells a letter with a precision ("F2") from a custom pattern
 * ("#,##0.0"), which Custom lays out. FormatList catches a format that does not fit, logs it and
 * leaves the placeholder in the text, while direct calls throw. TryParse methods report failure by
 * their result; the Parse ones wrap them and throw.
 */
#include "engine/core/TextFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A decimal number as 0.d1d2d3... x 10^scale; no leading or trailing zeros in `digits`, and
// no digits at all for zero.
struct Number {
    bool negative = false;
    std::string digits;
    // 12.5 is digits "125" with scale 2; 0.05 is "5" with scale -1.
    int scale = 0;
    bool integer = false;  // came from a whole-number type

    bool IsZero() const { return digits.empty(); }

    // Trailing zeros can go without a change of scale, but each leading zero dropped moves the
    // point: "0050" with scale 2 becomes "5" with scale 0, still 0.5. Zero ends with scale 0,
    // whatever it had before.
    void Trim() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        std::size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0') ++lead;
        digits.erase(0, lead);
        scale -= static_cast<int>(lead);
        if (digits.empty()) scale = 0;
    }

    // Keeps `count` digits from the front, the rest rounded half away from zero.
    void RoundDigits(int count) {
        // A negative count puts the cut so far left of the first digit that nothing can round up:
        // 0.004 has scale -2, so one decimal gives count -1 and the result is zero. Count 0 may
        // still round up: 0.06 to one decimal becomes 0.1.
        if (count < 0) {
            digits.clear();
        } else if (static_cast<std::size_t>(count) < digits.size()) {
            bool up = digits[static_cast<std::size_t>(count)] >= '5';
            digits.resize(static_cast<std::size_t>(count));
            if (up) {
                int i = count - 1;
                while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
                    digits[static_cast<std::size_t>(i)] = '0';
                    --i;
                }
                // The digits kept were all nines, or none were kept, so the carry makes a new
                // first digit. 9.96 to one decimal keeps "99", which turns into "00", then "100"
                // with scale 2, and Trim leaves "1" for 10.
                if (i < 0) {
                    digits.insert(digits.begin(), '1');
                    ++scale;
                } else {
                    ++digits[static_cast<std::size_t>(i)];
                }
            }
        }
        Trim();
    }
    // The scale counts the digits before the point, so adding the decimals gives how many to keep:
    // 12.345 to two decimals keeps 4 of its 5 digits and rounds to 12.35.
    void RoundDecimals(int decimals) { RoundDigits(scale + decimals); }

    // Gives an empty string for values below 1, so callers add their own "0" where they want one.
    // Trimmed zeros are put back: "12" with scale 4 gives "1200".
    std::string IntegerDigits() const {
        if (scale <= 0) return {};
        std::string out = digits.substr(0, static_cast<std::size_t>(scale));
        out.resize(static_cast<std::size_t>(scale), '0');
        return out;
    }
    // Positions outside the stored digits read as zero. For 0.05, with scale -1, the fraction
    // starts at index -1 and reads '0', then '5'.
    char DigitAt(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < digits.size()
                   ? digits[static_cast<std::size_t>(index)]
                   : '0';
    }
    // Digits after the decimal point, `count` of them.
    std::string Fraction(int count) const {
        std::string out;
        for (int k = 0; k < count; ++k) out += DigitAt(scale + k);
        return out;
    }
    // How many digits after the point are significant.
    int FractionLength() const {
        int n = static_cast<int>(digits.size()) - scale;
        return n > 0 ? n : 0;
    }
};

Number FromUnsigned(std::uint64_t magnitude, bool negative) {
    Number n;
    n.negative = negative;
    n.integer = true;
    n.digits = std::to_string(magnitude);
    n.scale = static_cast<int>(n.digits.size());
    n.Trim();
    return n;
}

Number FromSigned(std::int64_t v) {
    // Negating the smallest int64 would overflow; v + 1 can be negated, and the missing 1 is added
    // back once the value is unsigned.
    std::uint64_t magnitude =
        v < 0 ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
    return FromUnsigned(magnitude, v < 0);
}

// The value's first `precision` significant digits, as the original platform takes them
// before any formatting.
Number FromReal(double v, int precision) {
    Number n;
    n.negative = std::signbit(v);
    char buf[64];
    // The e layout has one digit before the point, so precision - 1 after it makes precision
    // digits in all. 1234.5 at 7 gives "1.234500e+03": exponent 3, hence scale 4. Rounding to 7
    // digits also hides a float's binary tail, so 0.1f reads as 0.1.
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(v));
    const char* p = buf;
    for (; *p != '\0' && *p != 'e'; ++p) {
        // Keeping digits alone skips the decimal mark, whichever character the C locale uses for
        // it.
        if (*p >= '0' && *p <= '9') n.digits += *p;
    }
    int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    n.scale = exponent + 1;
    n.Trim();
    return n;
}

// Shortest digits that read back as the same value.
Number FromRealShortest(double v, bool isFloat, int& precisionOut) {
    char buf[64];
    // The cast back to float makes to_chars look for the shortest digits that identify a float; as
    // a double, 0.1f would need many more. A minus sign in the buffer is passed over below, and
    // the terminator is added by hand because to_chars writes none.
    std::to_chars_result r =
        isFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v),
                                std::chars_format::scientific)
                : std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    *r.ptr = '\0';
    Number n;
    n.negative = std::signbit(v);
    const char* p = buf;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') n.digits += *p;
    }
    n.scale = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
    n.Trim();
    // The precision handed back decides where General switches to an exponent, and must not be
    // less than the digit count or General would round some away. A double of 1/3 has 16 shortest
    // digits, more than 15, so it gets 17.
    int base = isFloat ? 7 : 15;
    precisionOut = static_cast<int>(n.digits.size()) <= base ? base : (isFloat ? 9 : 17);
    return n;
}

std::string Group(const std::string& digits) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[static_cast<std::size_t>(i)];
        // A comma goes in where the digits still to come are a multiple of three: "1234567" gives
        // "1,234,567".
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

// Call this after rounding: a value that rounded to zero has no digits left and so loses its
// minus. -0.004 in F2 gives "0.00".
std::string Sign(const Number& n) {
    return n.negative && !n.IsZero() ? "-" : "";
}

std::string Fixed(Number n, int decimals, bool grouped) {
    n.RoundDecimals(decimals);
    std::string whole = n.IntegerDigits();
    if (whole.empty()) whole = "0";
    std::string out = Sign(n) + (grouped ? Group(whole) : whole);
    if (decimals > 0) out += "." + n.Fraction(decimals);
    return out;
}

std::string General(Number n, int precision) {
    // Rounding comes before the exponent is read, since a carry can raise it: 9999999.6 at 7
    // digits becomes 10000000, whose exponent 7 is no longer below the precision, so the text is
    // "1E+07".
    n.RoundDigits(precision);
    if (n.IsZero()) return "0";
    int exponent = n.scale - 1;
    std::string out = Sign(n);
    // Plain layout covers exponents from -4 up to precision - 1. At precision 7, 0.0001 stays
    // plain, while 0.00001 gives "1E-05" and 12345678 gives "1.234568E+07".
    if (exponent > -5 && exponent < precision) {
        std::string whole = n.IntegerDigits();
        out += whole.empty() ? "0" : whole;
        int frac = n.FractionLength();
        if (frac > 0) out += "." + n.Fraction(frac);
        return out;
    }
    out += n.digits[0];
    if (n.digits.size() > 1) out += "." + n.digits.substr(1);
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + buf;
}

// ---- custom patterns ----

std::vector<std::string_view> SplitSections(std::string_view format) {
    // The result has at least one section, even for an empty format, and its views point into the
    // caller's text. A semicolon inside quotes or after a backslash does not split.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = '\0';
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (quote != '\0') {
            if (c == quote) quote = '\0';
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// Works in two passes over the chosen section: the first counts its places and finds grouping,
// scaling and percent signs; the value is then scaled and rounded to fit; the second pass writes
// digits and literal text. Both passes must skip quotes and escapes in the same way, or the places
// would no longer line up.
std::string Custom(Number n, std::string_view format) {
    auto sections = SplitSections(format);
    std::string_view section = sections[0];
    bool autoSign = true;
    // The section is chosen before any rounding. An empty second or third section falls back to
    // the first. The negative section supplies its own sign, so -5 in "0;(0)" gives "(5)" with no
    // minus.
    if (n.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
    } else if (n.negative && !n.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        autoSign = false;
    }

    // What the pattern asks for.
    int intPlaces = 0, firstZero = -1, decPlaces = 0, lastZero = -1, percent = 0, scaling = 0;
    bool grouped = false, seenPoint = false;
    int pendingCommas = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\'' || c == '"') {
            std::size_t j = section.find(c, i + 1);
            // An unclosed quote runs to the end of the section.
            i = j == std::string_view::npos ? section.size() : j;
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '0' || c == '#') {
            if (seenPoint) {
                if (c == '0') lastZero = decPlaces;
                ++decPlaces;
            } else {
                // What a comma means depends on what follows, so commas are held until then. A
                // digit place after them means grouping, as in "#,##0"; the point or the end of
                // the section means dividing by 1000 for each, so "0,," writes 5000000 as "5".
                if (pendingCommas > 0 && intPlaces > 0) grouped = true;
                pendingCommas = 0;
                if (c == '0' && firstZero < 0) firstZero = intPlaces;
                ++intPlaces;
            }
        } else if (c == ',' && !seenPoint) {
            ++pendingCommas;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            if (intPlaces > 0) scaling += pendingCommas;
            pendingCommas = 0;
        } else if (c == '%') {
            ++percent;
        }
    }
    if (!seenPoint && intPlaces > 0) scaling += pendingCommas;

    // Moving the scale multiplies or divides without touching the digits. 0.256 in "0%" goes from
    // scale 0 to 2, then rounds to 26 and prints "26%". Zero is left out because it must keep
    // scale 0.
    if (!n.IsZero()) n.scale += 2 * percent - 3 * scaling;
    n.RoundDecimals(decPlaces);
    // The places from the first '0' up to the point must be filled: "#,##0" has four places with
    // the first '0' at index 3, so at least 1 digit; "0##" asks for 3.
    int minInt = firstZero < 0 ? 0 : intPlaces - firstZero;
    std::string whole = n.IntegerDigits();
    if (static_cast<int>(whole.size()) < minInt) {
        whole.insert(0, static_cast<std::size_t>(minInt) - whole.size(), '0');
    }
    // Decimals run as far as the value has significant digits, limited by the pattern's places,
    // but at least up to its last '0'. With "0.0##", 1.5 gives "1.5" and 2 gives "2.0".
    int fracLength = n.FractionLength();
    if (fracLength > decPlaces) fracLength = decPlaces;
    if (fracLength < lastZero + 1) fracLength = lastZero + 1;
    std::string fraction = n.Fraction(fracLength);

    std::string out = autoSign ? Sign(n) : "";
    int wholeLen = static_cast<int>(whole.size());
    int intIndex = 0, fracIndex = 0;
    seenPoint = false;
    // Commas follow the digits left in the number and not the place where the pattern has its
    // comma.
    auto emitDigit = [&](int d) {
        out += whole[static_cast<std::size_t>(d)];
        int left = wholeLen - 1 - d;
        if (grouped && left > 0 && left % 3 == 0) out += ',';
    };
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\'' || c == '"') {
            std::size_t j = section.find(c, i + 1);
            std::size_t end = j == std::string_view::npos ? section.size() : j;
            out.append(section.substr(i + 1, end - i - 1));
            i = end;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < section.size()) out += section[++i];
            continue;
        }
        if ((c == '0' || c == '#') && !seenPoint) {
            // For 12345 in "#-##" there are 3 places, so "12" is written here, then '3' at the
            // first place, giving "123-45".
            if (intIndex == 0) {
                // Digits beyond the pattern's places all go at the first place.
                for (int d = 0; d < wholeLen - intPlaces; ++d) emitDigit(d);
            }
            // A negative index means that the number is shorter than the pattern and this '#'
            // prints nothing: 5 in "###" gives -2, -1, then 0.
            int d = wholeLen - intPlaces + intIndex;
            if (d >= 0) emitDigit(d);
            ++intIndex;
        } else if ((c == '0' || c == '#') && seenPoint) {
            if (fracIndex < static_cast<int>(fraction.size())) {
                out += fraction[static_cast<std::size_t>(fracIndex)];
            }
            ++fracIndex;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            // Without a place before the point nothing has written the whole part yet, so it goes
            // here: 12.5 in ".00" gives "12.50".
            if (intPlaces == 0 && wholeLen > 0) {
                for (int d = 0; d < wholeLen; ++d) emitDigit(d);
            }
            // With no decimals to show, the point is left out too: 3 in "0.##" gives "3".
            if (!fraction.empty()) out += '.';
        } else if (c == ',' && !seenPoint) {
            // Grouping or scaling, never printed.
        } else {
            out += c;
        }
    }
    return out;
}

// Splits "F2" into letter and precision; false for custom patterns.
bool StandardFormat(std::string_view format, char& letter, int& precision) {
    // A standard format is one letter and at most two digits; anything longer, such as "F100", is
    // treated as a custom pattern. A precision of -1 tells the caller that none was written, which
    // differs from an explicit 0.
    if (format.empty() || format.size() > 3 ||
        !std::isalpha(static_cast<unsigned char>(format[0]))) {
        return false;
    }
    precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char c : format.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            precision = precision * 10 + (c - '0');
        }
    }
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    return true;
}

// Being noreturn, it can end a switch in a function that returns a value. FormatList catches the
// exception and uses its message in the log.
[[noreturn]] void BadFormat(std::string_view format, const char* what) {
    throw std::invalid_argument("TextFormat: format \"" + std::string(format) +
                                "\" does not apply to " + what);
}

std::string FormatWhole(const Number& n, std::uint64_t bits, std::size_t bytes,
                        std::string_view format) {
    char letter = 0;
    int precision = -1;
    if (!StandardFormat(format, letter, precision)) return Custom(n, format);
    switch (letter) {
        case 'D': {
            // The precision counts digits without the sign: -7 in "D3" gives "-007".
            std::string digits = n.IsZero() ? "0" : n.IntegerDigits();
            if (static_cast<int>(digits.size()) < precision) {
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            }
            return Sign(n) + digits;
        }
        case 'X': {
            // The bits arrive widened to 64, with a negative value's sign bits filling the top, so
            // they are cut to the type's own width: -1 from a one-byte type gives "FF". Eight
            // bytes must skip this, as a shift by 64 is undefined.
            if (bytes < 8) bits &= (std::uint64_t{1} << (bytes * 8)) - 1;
            char buf[32];
            // The case comes from the format as written, because letter has already been made
            // upper case: 255 gives "FF" for "X" and "ff" for "x".
            std::snprintf(buf, sizeof buf,
                          std::isupper(static_cast<unsigned char>(format[0])) ? "%0*llX" : "%0*llx",
                          precision < 0 ? 1 : precision, static_cast<unsigned long long>(bits));
            return buf;
        }
        case 'F':
            return Fixed(n, precision < 0 ? 2 : precision, false);
        case 'N':
            return Fixed(n, precision < 0 ? 2 : precision, true);
        case 'P': {
            Number p = n;
            // Adding 2 to the scale multiplies by 100. Zero is skipped to keep its scale at 0.
            if (!p.IsZero()) p.scale += 2;
            return Fixed(p, precision < 0 ? 2 : precision, true) + " %";
        }
        case 'G':
        case 'R':
            return General(n, precision <= 0 ? std::max<int>(1, static_cast<int>(n.digits.size()))
                                             : precision);
        default:
            BadFormat(format, "a whole number");
    }
}

std::string FormatReal(double v, bool isFloat, std::string_view format) {
    // NaN and the infinities have no digits to lay out, so they return here and the format is not
    // looked at.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    int defaultPrecision = isFloat ? 7 : 15;
    char letter = 'G';
    int precision = -1;
    // An empty format skips StandardFormat and so keeps the 'G' and -1 set above.
    if (!format.empty() && !StandardFormat(format, letter, precision)) {
        return Custom(FromReal(v, defaultPrecision), format);
    }
    Number n = FromReal(v, defaultPrecision);
    switch (letter) {
        case 'F':
            return Fixed(n, precision < 0 ? 2 : precision, false);
        case 'N':
            return Fixed(n, precision < 0 ? 2 : precision, true);
        case 'P':
            if (!n.IsZero()) n.scale += 2;
            return Fixed(n, precision < 0 ? 2 : precision, true) + " %";
        case 'G':
            if (precision > 0 && precision != defaultPrecision) {
                // Goes back to v because n has already been cut to the default digits: a higher
                // precision needs digits that n lost, and a lower one would round twice. In G17
                // the double 0.1 gives "0.10000000000000001".
                n = FromReal(v, precision > 17 ? 17 : precision);
            }
            return General(n, precision <= 0 ? defaultPrecision : precision);
        case 'R': {
            int layout = 0;
            Number shortest = FromRealShortest(v, isFloat, layout);
            return General(shortest, layout);
        }
        default:
            BadFormat(format, "a real number");
    }
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// Limits are compared as magnitudes, so lo must be zero or less and hi zero or more. One sign is
// accepted, spaces around the text are dropped, and out is written on success alone.
bool ParseWhole(std::string_view text, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    std::uint64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        // Checked before multiplying, so that magnitude * 10 + 9 cannot wrap around.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - 9) / 10) return false;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (negative) {
        // Forms the size of lo without negating the smallest int64. With lo 0 the limit is 0, so
        // "-0" passes and "-1" fails.
        if (magnitude > static_cast<std::uint64_t>(-(lo + 1)) + 1) return false;
        // Subtracting 1 first keeps the cast within int64 for a magnitude of 2^63, the size of its
        // smallest value.
        out = magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
    } else {
        if (magnitude > static_cast<std::uint64_t>(hi)) return false;
        out = static_cast<std::int64_t>(magnitude);
    }
    return true;
}

// Checks the invariant real-number layout and gives it without thousands separators or '+'.
bool CleanReal(std::string_view text, std::string& clean, double& special) {
    // Gives three outcomes: false for malformed text; true with clean left empty, where the result
    // is in special; true with clean filled, ready for from_chars. The caller must therefore pass
    // clean in empty. " +1,234.5e3 " becomes "1234.5e3".
    text = Trim(text);
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (body == "Infinity") {
        special = negative ? -std::numeric_limits<double>::infinity()
                           : std::numeric_limits<double>::infinity();
        return true;
    }
    // Compared with the text before its sign was removed, so "-NaN" is not accepted, while
    // "-Infinity" is. Both words must match in case.
    if (text == "NaN") {
        special = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    special = 0;
    clean = negative ? "-" : "";
    std::size_t i = 0;
    bool digits = false;
    // Whole part; "," may separate thousands.
    while (i < body.size() &&
           (std::isdigit(static_cast<unsigned char>(body[i])) || (body[i] == ',' && digits))) {
        if (body[i] != ',') {
            clean += body[i];
            digits = true;
        }
        ++i;
    }
    if (i < body.size() && body[i] == '.') {
        clean += '.';
        ++i;
        while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) {
            clean += body[i++];
            digits = true;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (!digits) return false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        clean += 'e';
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) clean += body[i++];
        bool expDigits = false;
        while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) {
            clean += body[i++];
            expDigits = true;
        }
        if (!expDigits) return false;
    }
    return i == body.size();
}

template <typename T>
bool ParseReal(std::string_view text, T& out) {
    std::string clean;
    double special = 0;
    if (!CleanReal(text, clean, special)) return false;
    if (clean.empty()) {
        out = static_cast<T>(special);
        return true;
    }
    T value{};
    auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // from_chars gives the same error for too large and too small and leaves value alone, so
    // strtod reads the text again to tell them apart. For a float, "1e50" reads back above 1 and
    // fails; "-1e-50" becomes negative zero.
    if (ec == std::errc::result_out_of_range) {
        // Too small reads as zero; too large is an overflow.
        double wide = std::strtod(clean.c_str(), nullptr);
        if (std::fabs(wide) >= 1.0) return false;
        value = std::signbit(wide) ? -T{0} : T{0};
    } else if (ec != std::errc() || ptr != clean.data() + clean.size()) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

std::string TextFormat::FormatInteger(std::int64_t value, std::size_t bytes,
                                      std::string_view format) {
    if (format.empty()) return std::to_string(value);
    // Both forms are passed on: the digits for decimal layouts and the raw bits for hexadecimal.
    return FormatWhole(FromSigned(value), static_cast<std::uint64_t>(value), bytes, format);
}

std::string TextFormat::FormatUnsigned(std::uint64_t value, std::size_t bytes,
                                       std::string_view format) {
    if (format.empty()) return std::to_string(value);
    return FormatWhole(FromUnsigned(value, false), value, bytes, format);
}

std::string TextFormat::ToString(float value, std::string_view format) {
    return FormatReal(value, true, format);
}

std::string TextFormat::ToString(double value, std::string_view format) {
    return FormatReal(value, false, format);
}

std::string FormatArg::ToString(std::string_view format) const {
    switch (kind_) {
        case Kind::Int:
            return TextFormat::FormatInteger(int_, bytes_, format);
        case Kind::UInt:
            return TextFormat::FormatUnsigned(uint_, bytes_, format);
        // Bool, Char and Text ignore the format, so a placeholder such as "{0:F2}" prints a text
        // argument unchanged. Bool and Char share int_ with the whole numbers.
        case Kind::Bool:
            return TextFormat::ToString(int_ != 0);
        case Kind::Char:
            return std::string(1, static_cast<char>(int_));
        case Kind::Float:
            return TextFormat::ToString(float_, format);
        case Kind::Double:
            return TextFormat::ToString(double_, format);
        case Kind::Text:
            return std::string(text_);
        case Kind::Date:
            return format.empty() ? date_.ToString() : date_.ToString(format);
    }
    return {};
}

std::string TextFormat::FormatList(std::string_view pattern,
                                   std::initializer_list<FormatArg> args) {
    // Copies the pattern through and replaces placeholders of the form {index,align:format}. With
    // 2.25 as the argument, "{0,5:F1}|{{x}}" gives "  2.3|{x}".
    std::string out;
    const FormatArg* list = args.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '}') {
            // A doubled brace prints one; a single closing brace outside a placeholder is printed
            // as it stands.
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') ++i;
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The placeholder ends at the next closing brace, so a format cannot contain one.
        std::size_t close = pattern.find('}', i);
        std::string_view raw = pattern.substr(
            i, close == std::string_view::npos ? std::string_view::npos : close - i + 1);
        auto fail = [&](const std::string& why) {
            Log::Error("TextFormat: " + why + " in \"" + std::string(pattern) + "\"; left as is");
            out += raw;
            // Leaves i on the last character copied, so the loop's increment goes on just after
            // it. For an unclosed placeholder that is the end of the pattern.
            i += raw.size() - 1;
        };
        if (close == std::string_view::npos) {
            fail("unclosed placeholder");
            continue;
        }
        std::string_view body = pattern.substr(i + 1, close - i - 1);
        std::string_view spec;
        // The format is split off before the alignment, so that the comma in "{0:#,##0}" stays
        // part of the format.
        if (std::size_t colon = body.find(':'); colon != std::string_view::npos) {
            spec = body.substr(colon + 1);
            body = body.substr(0, colon);
        }
        std::string_view alignText;
        if (std::size_t comma = body.find(','); comma != std::string_view::npos) {
            alignText = body.substr(comma + 1);
            body = body.substr(0, comma);
        }
        std::int64_t index = 0;
        std::int64_t align = 0;
        // ParseWhole trims its text, so "{ 0 , 5 }" works. The lower limit of 0 refuses negative
        // indexes.
        if (!ParseWhole(body, 0, 1'000'000, index) ||
            (!alignText.empty() && !ParseWhole(alignText, -1'000'000, 1'000'000, align))) {
            fail("bad placeholder " + std::string(raw));
            continue;
        }
        if (static_cast<std::size_t>(index) >= args.size()) {
            fail("placeholder " + std::string(raw) + " has no argument");
            continue;
        }
        std::string text;
        try {
            text = list[index].ToString(spec);
        } catch (const std::exception& e) {
            fail(e.what());
            continue;
        }
        // Positive alignment pads on the left, negative on the right, and longer text is not cut.
        // The width counts bytes, so a UTF-8 letter of two bytes takes up two.
        auto width = static_cast<std::size_t>(align < 0 ? -align : align);
        if (text.size() < width) {
            if (align > 0) {
                text.insert(0, width - text.size(), ' ');
            } else {
                text.append(width - text.size(), ' ');
            }
        }
        out += text;
        i = close;
    }
    return out;
}

bool TextFormat::TryParseInt(std::string_view text, int& out) {
    std::int64_t v = 0;
    // The limits are those of int, so the cast below cannot lose anything; "3000000000" fails
    // where int has 32 bits.
    if (!ParseWhole(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), v)) {
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

bool TextFormat::TryParseLong(std::string_view text, std::int64_t& out) {
    return ParseWhole(text, std::numeric_limits<std::int64_t>::min(),
                      std::numeric_limits<std::int64_t>::max(), out);
}

bool TextFormat::TryParseFloat(std::string_view text, float& out) {
    return ParseReal(text, out);
}
bool TextFormat::TryParseDouble(std::string_view text, double& out) {
    return ParseReal(text, out);
}

bool TextFormat::TryParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    auto equals = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            // The text alone is lowered, so word has to be given in lower case. " TRUE " passes;
            // "1" does not.
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        }
        return true;
    };
    if (equals("true")) {
        out = true;
        return true;
    }
    if (equals("false")) {
        out = false;
        return true;
    }
    return false;
}

namespace {
// Turns a TryParse method into one that throws. Malformed text and a value out of range give the
// same exception, which quotes the text as it was passed in, spaces included.
template <typename T, typename F>
T ParseOrThrow(std::string_view text, F tryParse, const char* what) {
    T value{};
    if (!tryParse(text, value)) {
        throw std::invalid_argument(std::string("TextFormat: \"") + std::string(text) +
                                    "\" is not " + what);
    }
    return value;
}
}  // namespace

int TextFormat::ParseInt(std::string_view text) {
    return ParseOrThrow<int>(text, &TextFormat::TryParseInt, "a whole number");
}
std::int64_t TextFormat::ParseLong(std::string_view text) {
    return ParseOrThrow<std::int64_t>(text, &TextFormat::TryParseLong, "a whole number");
}
float TextFormat::ParseFloat(std::string_view text) {
    return ParseOrThrow<float>(text, &TextFormat::TryParseFloat, "a number");
}
double TextFormat::ParseDouble(std::string_view text) {
    return ParseOrThrow<double>(text, &TextFormat::TryParseDouble, "a number");
}

}  // namespace engine
