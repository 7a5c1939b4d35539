#include "CellBlockText.h"

namespace {

// Where the line starting at `from` ends, and where the next one starts.
struct LineEnd
{
    qsizetype end;
    qsizetype next;
};

LineEnd FindLineEnd(QStringView text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\n')
            return {i, i + 1};
        if (text[i] == u'\r')
            return {i, i + 1 < text.size() && text[i + 1] == u'\n' ? i + 2 : i + 1};
    }
    return {text.size(), text.size()};
}

QStringList SplitFields(QStringView line, qsizetype maxFields)
{
    QStringList fields;
    qsizetype start = 0;
    while (fields.size() < maxFields) {
        const qsizetype tab = line.indexOf(u'\t', start);
        if (tab < 0) {
            fields.append(line.mid(start).toString());
            break;
        }
        fields.append(line.mid(start, tab - start).toString());
        start = tab + 1;
    }
    return fields;
}

// Escaped for element content and attribute values alike.
QString EscapedForHtml(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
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
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

qsizetype CountLines(QStringView text)
{
    qsizetype lines = 0;
    for (qsizetype start = 0; start < text.size(); start = FindLineEnd(text, start).next)
        ++lines;
    return lines;
}

CellBlock ReadCellBlock(QStringView text, qsizetype maxLines, qsizetype maxFields)
{
    CellBlock block;
    for (qsizetype start = 0; start < text.size() && block.size() < maxLines;) {
        const LineEnd end = FindLineEnd(text, start);
        block.append(SplitFields(text.mid(start, end.end - start), maxFields));
        start = end.next;
    }
    return block;
}

QString CellBlockToText(const CellBlock &block)
{
    QString text;
    for (const QStringList &row : block)
        text += row.join(u'\t') + u'\n';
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
