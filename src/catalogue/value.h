#pragma once
// One field value of a catalogue row, as the tools read it: a 64-bit real,
// a text or nothing (an empty field).

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include <QString>

namespace kelmora::catalogue {

class Value {
public:
    Value() = default;
    explicit Value(double number) : data_(number) {}
    explicit Value(std::string text) : data_(std::move(text)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isNumber() const { return std::holds_alternative<double>(data_); }
    bool isText() const { return std::holds_alternative<std::string>(data_); }

    /// The field as a 64-bit real. An empty field reads 0; a text reads as its
    /// leading number ("." as decimal point), 0 when it has none.
    double toReal() const {
        const double* number = std::get_if<double>(&data_);
        return number ? *number : textOrEmptyReal();
    }
    /// The field as a 16-bit integer: the real rounded half to even and
    /// clamped to the 16-bit range.
    std::int16_t toInt16() const;
    /// The field as text (UTF-8): a text as stored, a number in its shortest
    /// form of at most 15 significant digits ("0.05", "1E-05"), an empty field "".
    std::string toText() const;
    /// As toText, without leading and trailing blanks.
    std::string toTrimmedText() const;
    /// The stored text itself; empty for a number or an empty field.
    std::string_view textView() const {
        const std::string* text = std::get_if<std::string>(&data_);
        return text ? std::string_view(*text) : std::string_view{};
    }
    QString toQString() const { return QString::fromStdString(toText()); }

    bool operator==(const Value&) const = default;

private:
    double textOrEmptyReal() const;

    std::variant<std::monostate, double, std::string> data_;
};

/// Removes leading and trailing blanks (spaces only, like the runtime's Trim).
std::string trimBlanks(const std::string& text);

} // namespace kelmora::catalogue
