#pragma once

#include "platform/dbf/DbfTable.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

// xBase expressions over a case table: one compiler and evaluator for filters, sort keys and
// truth strings.
//
//   ('abc' $ TRIM(NAME)) OR (AGE>30)             logical: NAME contains abc, or AGE above 30
//   Not('abc' $ TRIM(NAME))                       NOT also reads as a function call
//   NOT ((Q=1)OR(Q=3))                            NOT binds tighter than AND, AND than OR
//   ('|'+ALLTRIM(STR(Q,10,0))+'|'$'|1|3|')        Q is 1 or 3
//   BORN>=STOD('19900101') .AND. !EMPTY(NOTE)     dates compare by day; ! and .AND. also work
//   PADR(TRIM(NAME),100)+STR(AGE)                 sort key: character, 110 characters
//   TRUE AND NOT (FALSE OR TRUE)                  truth string: false
//   (TRUE OR FALSE) NOT FALSE                     error: "Unexpected \"NOT\" at position 17"
//
// Literals: numbers, 'text' or "text", .T. .F. TRUE FALSE. Operators: + - * / (text + text
// concatenates; date +/- number), = (prefix match for text, like SET EXACT OFF), == (exact),
// <> # != < > <= >=, $ (substring), NOT ! .NOT., AND .AND., OR .OR., parentheses.
// Functions: EMPTY STOD DTOS TRIM RTRIM LTRIM ALLTRIM PADR PADL STR VAL UPPER LOWER LEN
// SUBSTR LEFT RECNO DELETED DATE. STR of a logical gives 0 or 1, so false sorts before true.
// Field names match without regard to case. Character values are compared as code-page bytes.
namespace tw::xbase {

enum class ValueType { Logical, Number, Character, Date, DateTime };

struct Value {
    ValueType type = ValueType::Logical;
    bool logical = false;
    double number = 0; // Number; DateTime as days since 30 December 1899 with a fraction
    int day = 0; // Date: day number; kEmptyDay for a blank date
    QByteArray bytes; // Character, in the table's code page
    QString text; // Character decoded; other types as shown (numbers shortest)
};

constexpr int kEmptyDay = -2147483647;

struct Program; // compiled form, private to the evaluator
struct Scratch; // what one evaluation writes

class Expression {
public:
    Expression();
    ~Expression();
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;
    Expression(const Expression&);
    Expression& operator=(const Expression&);

    // Compiles against a table's fields (table may be null: then no field names are known).
    // The table must outlive the expression; filters and orders refuse another table.
    // On failure returns an invalid expression and sets *error to a text naming the problem
    // and its position (characters from 1), e.g. "Unknown name \"AGEX\" at position 12".
    static Expression compile(QStringView source, const dbf::DbfTable* table, QString* error);

    bool isValid() const;
    ValueType type() const;
    QString source() const;

    // Evaluates on record recno of the table the expression was compiled against (recno is
    // ignored without a table). Run-time failures (division by zero, a bad memo) give false
    // and *error.
    bool evaluate(int recno, Value* out, QString* error) const;
    // For logical expressions: the truth on a record, or empty with *error.
    std::optional<bool> test(int recno, QString* error) const;
    // The key bytes of a record: byte-wise comparison of keys orders the records by the
    // expression's value (text by bytes, numbers and dates by value, false before true).
    bool key(int recno, QByteArray* out, QString* error) const;

private:
    friend bool filterRecords(const dbf::DbfTable&, const Expression&, std::vector<int>*, QString*);
    friend bool orderRecords(
        const dbf::DbfTable&, const Expression&, std::vector<int>*, QString*, const std::vector<int>*);
    Scratch& ownScratch() const;

    std::shared_ptr<Program> p;
    // This object's evaluation scratch; a copy gets its own, so copies may be evaluated on
    // different threads at once (one object is evaluated on one thread at a time).
    mutable std::unique_ptr<Scratch> scratch;
};

// Records (visible ones, in physical order) for which a logical expression holds.
// An expression that is not logical is refused.
bool filterRecords(const dbf::DbfTable& table, const Expression& filter, std::vector<int>* out, QString* error);
bool filterRecords(const dbf::DbfTable& table, QStringView filter, std::vector<int>* out, QString* error);

// Sorts records by a key expression; equal keys keep record number order.
// records: the records to order (e.g. a filter's result); when null, every visible record.
bool orderRecords(const dbf::DbfTable& table, const Expression& key, std::vector<int>* out, QString* error,
    const std::vector<int>* records = nullptr);
bool orderRecords(const dbf::DbfTable& table, QStringView key, std::vector<int>* out, QString* error,
    const std::vector<int>* records = nullptr);

// Evaluates a truth string ("TRUE AND NOT FALSE") without a table; empty with *error when it
// does not parse or is not logical.
std::optional<bool> evaluateTruthString(QStringView text, QString* error);

} // namespace tw::xbase
