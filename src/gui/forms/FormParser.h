#pragma once

// The parser of form descriptions (docs/form-description.md), and what it makes of one: a
// block for the form, then one block per control.
//
//     Name: Class             a block starts at the left margin
//         Property = value    each setting is indented
//
// Values are whole numbers, "texts" (no line breaks, "" for a quote), identifiers and
// sets of identifiers in [ ]. '#' starts a comment line.

#include <QByteArray>
#include <QList>
#include <QString>

#include <variant>
#include <vector>

struct FormIdentifier
{
    QByteArray name;
    bool operator==(const FormIdentifier &) const = default;
};

struct FormIdentifierSet
{
    QList<QByteArray> names;
    bool operator==(const FormIdentifierSet &) const = default;
};

using FormValue = std::variant<qint64, QString, FormIdentifier, FormIdentifierSet>;

struct FormProperty
{
    QByteArray name;
    FormValue value;
    int line = 0;
};

struct FormObject
{
    QByteArray name;
    QByteArray className;
    int line = 0;
    std::vector<FormProperty> properties;
};

struct FormDescription
{
    FormObject form;
    std::vector<FormObject> controls;
};

// Throws EFormError naming `source` and the line for text it cannot read.
FormDescription ParseFormDescription(const QString &source, const QByteArray &text);
