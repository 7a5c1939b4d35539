/*
 * Turns rows of cells into CSV bytes, and separated text back into rows. Writing is one pass over
 * the cells. Reading takes two: FindSeparator looks through the first line for the separator, then
 * a SeparatedReader walks the whole text character by character, its flags telling whether it is
 * inside quotes, at the start of a field or in an unfinished line. Lines beyond the limit are
 * still parsed and counted, but their text is dropped.
 */
#include "CsvText.h"

#include <optional>
#include <utility>

namespace {
constexpr QChar Quote = u'"';
constexpr QChar CsvSeparator = u',';

bool IsLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

bool IsSeparator(QChar c)
{
    return c == u'\t' || c == u';' || c == u',';
}

// Until the first separator the first field is being read, so only a quote at the very start
// opens a quoted stretch; in it, a doubled quote closes it and at once opens it again.
std::optional<QChar> FindSeparator(QStringView text)
{
    // For "a;b",c with its quotes, the semicolon is passed over while quoted is true and the comma
    // is returned.
    const bool opensQuoted = text.startsWith(Quote);
    bool quoted = false;
    for (const QChar c : text) {
        if (opensQuoted && c == Quote)
            quoted = !quoted;
        else if (!quoted && IsLineBreak(c))
            break;
        else if (!quoted && IsSeparator(c))
            return c;
    }
    return std::nullopt;
}

// Cuts a text into lines and fields as it goes, keeping the fields of the first lines only.
class SeparatedReader
{
public:
    SeparatedReader(std::optional<QChar> separator, qsizetype maxRows)
        : separator_(separator), maxRows_(maxRows)
    {
    }

    // Good for one call per reader, as the rows are moved out at the end and the flags are not
    // reset.
    SeparatedRows Read(QStringView text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // Any character opens a line and EndLine closes it, so "1\n" counts one line, "1\n\n"
            // two, and an empty text none.
            lineOpen_ = true;
            if (quoted_) {
                if (c != Quote)
                    Append(c);
                else if (i + 1 < text.size() && text[i + 1] == Quote)
                    Append(text[++i]);
                else
                    quoted_ = false;
            } else if (c == Quote && fieldStart_) {
                // A quote counts as opening only at the start of a field; further on it is plain
                // text, so 5"6 stays as it is.
                quoted_ = true;
                fieldStart_ = false;
            } else if (separator_ && c == *separator_) {
                EndField();
            } else if (IsLineBreak(c)) {
                if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                    ++i;
                EndLine();
            } else {
                Append(c);
                fieldStart_ = false;
            }
        }
        // Ends a last line that has no line break, including one whose quote was never closed.
        if (lineOpen_)
            EndLine();
        return std::move(rows_);
    }

private:
    // Depends on lines growing only in EndLine, after the row is stored: with maxRows 2 and three
    // lines, two rows are kept and lines is 3.
    bool Keeping() const { return rows_.lines < maxRows_; }
    void Append(QChar c)
    {
        if (Keeping())
            field_.append(c);
    }
    void EndField()
    {
        if (Keeping())
            fields_.append(std::exchange(field_, QString()));
        // Must happen for dropped lines too, or a quoted line break in one of them would be
        // counted as a line end.
        fieldStart_ = true;
    }
    void EndLine()
    {
        EndField();
        if (Keeping())
            rows_.firstRows.append(std::exchange(fields_, QStringList()));
        ++rows_.lines;
        lineOpen_ = false;
    }

    const std::optional<QChar> separator_;
    const qsizetype maxRows_;
    SeparatedRows rows_;
    QStringList fields_;
    QString field_;
    bool quoted_ = false;
    bool fieldStart_ = true;
    bool lineOpen_ = false;
};
} // namespace

QByteArray WriteCsv(const CellBlock &rows)
{
    QString csv;
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                csv += CsvSeparator;
            csv += SeparatedField(row[i], CsvSeparator);
        }
        csv += QStringLiteral("\r\n");
    }
    return csv.toUtf8();
}

SeparatedRows ReadSeparatedRows(QStringView text, qsizetype maxRows)
{
    return SeparatedReader(FindSeparator(text), maxRows).Read(text);
}
