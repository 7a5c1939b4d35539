/*
 * Turns the text of a form description into a FormDescription in one pass over its lines. An
 * unindented line opens a block, an indented one adds a setting to the block opened last, and at
 * the end the first block becomes the form and the others its controls. Values are sorted by their
 * spelling alone; no name is looked up here, and repeated names are kept in order. The first error
 * ends the parse with an EFormError, whose place comes from the line number that Parse keeps up to
 * date.
 */
#include "FormParser.h"

#include "FormError.h"

#include <algorithm>
#include <cctype>

namespace {

class Parser
{
public:
    Parser(const QString &source) : source_(source) {}

    FormDescription Parse(const QByteArray &text)
    {
        std::vector<FormObject> objects;
        const QList<QByteArray> lines = text.split('\n');
        for (int index = 0; index < lines.size(); ++index) {
            line_ = index + 1;
            const QByteArray raw = lines[index];
            // Trimming also drops the '\r' of a CRLF file, and lets an indented '#' start a
            // comment line.
            const QByteArray content = raw.trimmed();
            if (content.isEmpty() || content.startsWith('#'))
                continue;
            // Indentation is only visible in the untrimmed line, which has a first character
            // because its trimmed content is not empty.
            if (raw.front() == ' ' || raw.front() == '\t') {
                if (objects.empty())
                    Fail("a setting comes before any \"Name: Class\" line");
                objects.back().properties.push_back(ParseProperty(content));
            } else {
                objects.push_back(ParseHeader(content));
            }
        }
        // No single line is to blame from here on, so Fail names the source alone.
        line_ = 0;
        if (objects.empty())
            Fail("describes no form");
        FormDescription description;
        description.form = std::move(objects.front());
        description.controls.assign(std::make_move_iterator(objects.begin() + 1),
                                    std::make_move_iterator(objects.end()));
        return description;
    }

private:
    FormObject ParseHeader(const QByteArray &content)
    {
        // The first colon splits the line; a second one ends up in the class name, which is then
        // refused.
        const qsizetype colon = content.indexOf(':');
        const QByteArray name = content.left(colon).trimmed();
        const QByteArray className = content.mid(colon + 1).trimmed();
        if (colon < 0 || !IsIdentifier(name) || !IsIdentifier(className))
            Fail("expected \"Name: Class\", found '" + content + "'");
        return FormObject{name, className, line_, {}};
    }

    FormProperty ParseProperty(const QByteArray &content)
    {
        // Only the first '=' splits, so Caption = "a=b" keeps the text a=b whole.
        const qsizetype equals = content.indexOf('=');
        if (equals < 0)
            Fail("expected \"Property = value\", found '" + content + "'");
        const QByteArray name = content.left(equals).trimmed();
        if (!IsIdentifier(name))
            Fail("'" + name + "' is not a property name");
        return FormProperty{name, ParseValue(content.mid(equals + 1).trimmed()), line_};
    }

    FormValue ParseValue(const QByteArray &text)
    {
        if (text.startsWith('"'))
            return ParseText(text);
        if (text.startsWith('['))
            return ParseSet(text);
        if (IsIdentifier(text))
            return FormIdentifier{text};
        // An empty value, 12px and a number beyond 64 bits all end here as errors.
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        if (!ok)
            Fail("'" + text + "' is neither a number, a text, an identifier nor a set");
        return number;
    }

    // For "a""b" the doubled quote at 2 and 3 yields one quote, and the loop stops at 5, the last
    // index, giving a"b.
    QString ParseText(const QByteArray &text)
    {
        QByteArray value;
        qsizetype i = 1;
        for (; i < text.size(); ++i) {
            if (text[i] != '"') {
                value += text[i];
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                value += '"';
                ++i;
            } else {
                break;
            }
        }
        // An unclosed text leaves i at the size, and anything after the closing quote leaves it
        // short of the last index.
        if (i != text.size() - 1)
            Fail("the text " + text + " is not closed by a single '\"' at the end of the line");
        return QString::fromUtf8(value);
    }

    FormIdentifierSet ParseSet(const QByteArray &text)
    {
        if (!text.endsWith(']'))
            Fail("the set " + text + " is not closed by ']'");
        FormIdentifierSet set;
        // [] is a valid empty set, but [a,] fails on its empty last part.
        const QByteArray inner = text.mid(1, text.size() - 2).trimmed();
        if (inner.isEmpty())
            return set;
        for (const QByteArray &part : inner.split(',')) {
            const QByteArray name = part.trimmed();
            if (!IsIdentifier(name))
                Fail("'" + name + "' in a set is not an identifier");
            set.names.append(name);
        }
        return set;
    }

    static bool IsIdentifier(const QByteArray &text)
    {
        // The cast keeps bytes above 127, as in UTF-8, from reaching the function as negative
        // values, which it does not allow.
        if (text.isEmpty() ||
            !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_'))
            return false;
        return std::all_of(text.begin(), text.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        });
    }

    [[noreturn]] void Fail(const QByteArray &what) const
    {
        const QString where = line_ > 0 ? QStringLiteral("%1:%2").arg(source_).arg(line_) : source_;
        throw EFormError((where + QStringLiteral(": ")).toStdString() + what.toStdString());
    }

    QString source_;
    int line_ = 0;
};

} // namespace

FormDescription ParseFormDescription(const QString &source, const QByteArray &text)
{
    return Parser(source).Parse(text);
}
