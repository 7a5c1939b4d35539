#include "CellBlockText.h"

#include <algorithm>

namespace {

constexpr QChar Quote = u'"';

bool EndsField(QChar c)
{
    return c == u'\t' || c == u'\n' || c == u'\r';
}

// What follows a field: a tab, a line break or the end of the text.
enum class FieldEnd
{
    Tab,
    Line,
    Text
};

// Where a field's text is in the clipboard's text, and what follows it.
struct FieldSpan
{
    qsizetype start;
    qsizetype end;
    bool quoted; // its text is between quotes, its quotes doubled
    FieldEnd endsWith = FieldEnd::Text;
    qsizetype next = 0; // where the next field starts
};

// The closing quote of the quoted field that opens at `from`, or -1 when there is none followed
// by the end of a field: such a field is no quoted field but a text of its own.
qsizetype ClosingQuote(QStringView text, qsizetype from)
{
    for (qsizetype i = text.indexOf(Quote, from + 1); i >= 0; i = text.indexOf(Quote, i + 2)) {
        if (i + 1 < text.size() && text[i + 1] == Quote)
            continue;
        return i + 1 == text.size() || EndsField(text[i + 1]) ? i : -1;
    }
    return -1;
}

// Scans once, whether the field is kept or not, so that skipping a field costs no copy.
FieldSpan FindField(QStringView text, qsizetype from)
{
    const qsizetype closing =
        from < text.size() && text[from] == Quote ? ClosingQuote(text, from) : -1;
    FieldSpan field{from, from, false};
    qsizetype end = from; // past the field's text, and past its closing quote when it is quoted
    if (closing >= 0) {
        field = {from + 1, closing, true};
        end = closing + 1;
    } else {
        while (end < text.size() && !EndsField(text[end]))
            ++end;
        field.end = end;
    }
    field.next = end;
    if (end == text.size())
        return field;
    field.endsWith = text[end] == u'\t' ? FieldEnd::Tab : FieldEnd::Line;
    field.next = end + 1;
    if (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
        ++field.next;
    return field;
}

QString FieldText(QStringView text, const FieldSpan &field)
{
    QString fieldText = text.mid(field.start, field.end - field.start).toString();
    if (field.quoted)
        fieldText.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return fieldText;
}

// Where the line starting at `from` ends, after its quoted fields; its first `maxFields` fields
// are added to `fields` when that is given.
qsizetype ReadLine(QStringView text, qsizetype from, qsizetype maxFields, QStringList *fields)
{
    for (qsizetype start = from, count = 0;; ++count) {
        const FieldSpan field = FindField(text, start);
        if (fields && count < maxFields)
            fields->append(FieldText(text, field));
        if (field.endsWith != FieldEnd::Tab)
            return field.next;
        start = field.next;
    }
}

// Escaped for element content and attribute values alike, each line break made a <br>.
QString EscapedForHtml(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        switch (text[i].unicode()) {
        case u'&':
            escaped += QStringLiteral("&amp;");
            break;
        case u'<':
            escaped += QStringLiteral("&lt;");
            break;
        case u'>':
            escaped += QStringLiteral("&gt;");
            break;
        case u'"':
            escaped += QStringLiteral("&quot;");
            break;
        case u'\'':
            escaped += QStringLiteral("&#39;");
            break;
        case u'\r':
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            escaped += QStringLiteral("<br>");
            break;
        case u'\n':
            escaped += QStringLiteral("<br>");
            break;
        default:
            escaped += text[i];
        }
    }
    return escaped;
}

} // namespace

qsizetype CountLines(QStringView text)
{
    qsizetype lines = 0;
    for (qsizetype start = 0; start < text.size(); start = ReadLine(text, start, 0, nullptr))
        ++lines;
    return lines;
}

CellBlock ReadCellBlock(QStringView text, qsizetype maxLines, qsizetype maxFields)
{
    CellBlock block;
    for (qsizetype start = 0; start < text.size() && block.size() < maxLines;) {
        QStringList fields;
        start = ReadLine(text, start, maxFields, &fields);
        block.append(fields);
    }
    return block;
}

QString SeparatedField(const QString &cell, QChar separator)
{
    const bool plain = std::none_of(cell.cbegin(), cell.cend(), [separator](QChar c) {
        return c == Quote || c == separator || c == u'\n' || c == u'\r';
    });
    if (plain)
        return cell;
    QString quoted = cell;
    quoted.replace(Quote, QStringLiteral("\"\""));
    return Quote + quoted + Quote;
}

QString CellBlockToText(const CellBlock &block)
{
    QString text;
    for (const QStringList &row : block) {
        for (qsizetype column = 0; column < row.size(); ++column) {
            if (column > 0)
                text += u'\t';
            text += SeparatedField(row[column], u'\t');
        }
        text += u'\n';
    }
    return text;
}

QString CellBlockToHtml(const CellBlock &block)
{
    // Without the charset, some readers take the table for Latin-1.
    QString html = QStringLiteral("<meta charset=\"utf-8\"><table>");
    for (const QStringList &row : block) {
        html += QStringLiteral("<tr>");
        for (const QString &cell : row)
            html += QStringLiteral("<td>") + EscapedForHtml(cell) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>\n");
    return html;
}
