#include "FormBuilder.h"

#include "ControlClasses.h"
#include "FormParser.h"
#include "TForm.h"

#include <QFile>
#include <QGuiApplication>
#include <QMetaClassInfo>
#include <QMetaProperty>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <exception>
#include <limits>
#include <map>

namespace {

constexpr int DesignPixelsPerInch = 96;

int ScreenPixelsPerInch()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : DesignPixelsPerInch;
}

// Where the description puts a control (or the form), and its place in the tab order.
struct Placement
{
    QWidget *widget = nullptr;
    QRect bounds;
    int tabOrder = -1;
};

class FormBuilder
{
public:
    FormBuilder(TForm &form, const QString &source) : form_(form), source_(source) {}

    void Build(const FormDescription &description, int screenPixelsPerInch)
    {
        CheckFormClass(description.form);
        form_.setObjectName(QString::fromLatin1(description.form.name));
        // The form's settings come before its controls: made after the font is set, they are
        // laid out once in it, not first in the default font and again when the font changes.
        Placement window{&form_, form_.geometry()};
        Apply(form_, description.form, window);
        for (const FormObject &control : description.controls)
            controls_.emplace(control.name, CreateControl(control));
        CheckAllFieldsBound(description.form);

        std::vector<Placement> placements;
        for (const FormObject &control : description.controls) {
            QWidget *widget = controls_.at(control.name);
            Placement placement{widget, QRect(widget->pos(), UndescribedSize(*widget, control))};
            Apply(*widget, control, placement);
            placements.push_back(placement);
        }

        form_.FitDesignTo(screenPixelsPerInch);
        Place(window, placements);
    }

private:
    void CheckFormClass(const FormObject &object)
    {
        const QByteArray className = form_.metaObject()->className();
        if (object.className != className)
            Fail(object.line,
                 QStringLiteral("the description is of a %1, the form is a %2")
                     .arg(QString::fromLatin1(object.className), QString::fromLatin1(className)));
    }

    QWidget *CreateControl(const FormObject &object)
    {
        if (controls_.count(object.name))
            Fail(object.line, QStringLiteral("a second control named %1").arg(Name(object)));
        const ControlFactory create = FindControlClass(object.className);
        if (!create)
            Fail(object.line, QStringLiteral("unknown control class '%1' of %2")
                                  .arg(QString::fromLatin1(object.className), Name(object)));
        const int field = form_.metaObject()->indexOfProperty(object.name);
        if (field < 0 || !IsPublishedName(object.name))
            Fail(object.line,
                 QStringLiteral("%1 has no field %2")
                     .arg(QString::fromLatin1(form_.metaObject()->className()), Name(object)));
        QWidget *control = create(form_.ClientArea());
        control->setObjectName(QString::fromLatin1(object.name));
        if (!form_.metaObject()->property(field).write(&form_,
                                                       QVariant::fromValue<QObject *>(control)))
            Fail(object.line,
                 QStringLiteral("the field %1 of %2 cannot hold a %3")
                     .arg(Name(object), QString::fromLatin1(form_.metaObject()->className()),
                          QString::fromLatin1(object.className)));
        return control;
    }

    // A field left unbound would be a null control in a handler.
    void CheckAllFieldsBound(const FormObject &formObject)
    {
        const QMetaObject *meta = form_.metaObject();
        for (int i = TForm::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty field = meta->property(i);
            if ((field.metaType().flags() & QMetaType::PointerToQObject) &&
                !field.read(&form_).value<QObject *>())
                Fail(formObject.line,
                     QStringLiteral("no control is described for the field '%1' of %2")
                         .arg(QString::fromLatin1(field.name()),
                              QString::fromLatin1(meta->className())));
        }
    }

    void Apply(QObject &target, const FormObject &object, Placement &placement)
    {
        for (const FormProperty &property : object.properties) {
            if (property.name == "Left")
                placement.bounds.moveLeft(Integer(object, property));
            else if (property.name == "Top")
                placement.bounds.moveTop(Integer(object, property));
            else if (property.name == "Width")
                placement.bounds.setWidth(Integer(object, property));
            else if (property.name == "Height")
                placement.bounds.setHeight(Integer(object, property));
            else if (property.name == "TabOrder")
                placement.tabOrder = Integer(object, property);
            else if (property.name == "Visible")
                placement.widget->setVisible(Boolean(object, property));
            else if (property.name == "AccessibleName")
                placement.widget->setAccessibleName(Text(object, property));
            else
                SetProperty(target, object, property);
        }
    }

    void SetProperty(QObject &target, const FormObject &object, const FormProperty &property)
    {
        const QMetaObject *meta = target.metaObject();
        const int index = meta->indexOfProperty(property.name);
        if (index < 0 || !IsPublishedName(property.name))
            Fail(property.line, QStringLiteral("unknown property '%1' of %2")
                                    .arg(QString::fromLatin1(property.name), Name(object)));
        const QMetaProperty metaProperty = meta->property(index);

        if (metaProperty.metaType() == QMetaType::fromType<TEventBase *>()) {
            const QByteArray handler = Identifier(object, property);
            const QString error =
                metaProperty.read(&target).value<TEventBase *>()->Bind(&form_, handler);
            if (!error.isEmpty())
                Fail(property.line,
                     QStringLiteral("%1 of %2: %3")
                         .arg(QString::fromLatin1(property.name), Name(object), error));
            return;
        }
        const QVariant value = Convert(metaProperty, object, property);
        bool written = false;
        try {
            written = metaProperty.write(&target, value);
        } catch (const std::exception &refusal) {
            // A control that refuses a value says why; the description's line goes with it.
            Fail(property.line, QStringLiteral("%1 of %2: %3")
                                    .arg(QString::fromLatin1(property.name), Name(object),
                                         QString::fromUtf8(refusal.what())));
        }
        if (!written)
            Fail(property.line, QStringLiteral("%1 of %2 does not take this value")
                                    .arg(QString::fromLatin1(property.name), Name(object)));
    }

    QVariant Convert(const QMetaProperty &metaProperty, const FormObject &object,
                     const FormProperty &property)
    {
        if (metaProperty.isEnumType()) {
            const QMetaEnum enumeration = metaProperty.enumerator();
            QList<QByteArray> keys;
            if (const auto *set = std::get_if<FormIdentifierSet>(&property.value);
                set && enumeration.isFlag())
                keys = set->names;
            else
                keys = {Identifier(object, property)};
            int value = 0;
            for (const QByteArray &key : keys) {
                bool ok = false;
                value |= enumeration.keyToValue(key, &ok);
                if (!ok)
                    Fail(property.line, QStringLiteral("unknown value '%1' for %2 of %3")
                                            .arg(QString::fromLatin1(key),
                                                 QString::fromLatin1(property.name), Name(object)));
            }
            return QVariant(metaProperty.metaType(), &value);
        }
        if (metaProperty.metaType().flags() & QMetaType::PointerToQObject) {
            const QByteArray name = Identifier(object, property);
            const auto control = controls_.find(name);
            if (control == controls_.end())
                Fail(property.line, QStringLiteral("%1 of %2 names no control '%3'")
                                        .arg(QString::fromLatin1(property.name), Name(object),
                                             QString::fromLatin1(name)));
            return QVariant::fromValue<QObject *>(control->second);
        }
        switch (metaProperty.typeId()) {
        case QMetaType::Int:
            return Integer(object, property);
        case QMetaType::Bool:
            return Boolean(object, property);
        case QMetaType::QString:
            return Text(object, property);
        default:
            Fail(property.line, QStringLiteral("%1 of %2 cannot be set from a description")
                                    .arg(QString::fromLatin1(property.name), Name(object)));
        }
    }

    void Place(const Placement &window, const std::vector<Placement> &placements)
    {
        QSize extent;
        for (const Placement &placement : placements) {
            const QRect bounds = form_.Scaled(placement.bounds);
            placement.widget->setGeometry(bounds);
            extent = extent.expandedTo(QSize(bounds.right() + 1, bounds.bottom() + 1));
        }
        form_.ClientArea()->setMinimumSize(extent);
        // The screen position stays as designed; only the size follows the font.
        form_.move(window.bounds.topLeft());
        form_.resize(form_.Scaled(window.bounds).size());

        std::vector<Placement> ordered;
        std::copy_if(placements.begin(), placements.end(), std::back_inserter(ordered),
                     [](const Placement &placement) { return placement.tabOrder >= 0; });
        std::stable_sort(
            ordered.begin(), ordered.end(),
            [](const Placement &a, const Placement &b) { return a.tabOrder < b.tabOrder; });
        for (std::size_t i = 1; i < ordered.size(); ++i)
            QWidget::setTabOrder(ordered[i - 1].widget, ordered[i].widget);
    }

    int Integer(const FormObject &object, const FormProperty &property)
    {
        const auto *number = std::get_if<qint64>(&property.value);
        if (!number || *number < std::numeric_limits<int>::min() ||
            *number > std::numeric_limits<int>::max())
            Fail(property.line, QStringLiteral("%1 of %2 takes a whole number")
                                    .arg(QString::fromLatin1(property.name), Name(object)));
        return static_cast<int>(*number);
    }

    bool Boolean(const FormObject &object, const FormProperty &property)
    {
        const QByteArray value = Identifier(object, property);
        if (value != "true" && value != "false")
            Fail(property.line, QStringLiteral("%1 of %2 takes true or false")
                                    .arg(QString::fromLatin1(property.name), Name(object)));
        return value == "true";
    }

    QString Text(const FormObject &object, const FormProperty &property)
    {
        const auto *text = std::get_if<QString>(&property.value);
        if (!text)
            Fail(property.line, QStringLiteral("%1 of %2 takes a \"text\"")
                                    .arg(QString::fromLatin1(property.name), Name(object)));
        return *text;
    }

    QByteArray Identifier(const FormObject &object, const FormProperty &property)
    {
        const auto *identifier = std::get_if<FormIdentifier>(&property.value);
        if (!identifier)
            Fail(property.line, QStringLiteral("%1 of %2 takes a name")
                                    .arg(QString::fromLatin1(property.name), Name(object)));
        return identifier->name;
    }

    // The size of a control whose description leaves out Width or Height: its size hint, which
    // may lay out its text, and so is asked for only then.
    static QSize UndescribedSize(const QWidget &widget, const FormObject &object)
    {
        const auto describes = [&object](QByteArrayView name) {
            return std::any_of(
                object.properties.begin(), object.properties.end(),
                [name](const FormProperty &property) { return property.name == name; });
        };
        return describes("Width") && describes("Height") ? QSize() : widget.sizeHint();
    }

    // Qt's own properties are not published: the description sets only capitalised ones.
    static bool IsPublishedName(const QByteArray &name)
    {
        return !name.isEmpty() && std::isupper(name[0]);
    }

    static QString Name(const FormObject &object)
    {
        return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(object.name),
                                             QString::fromLatin1(object.className));
    }

    [[noreturn]] void Fail(int line, const QString &what) const
    {
        throw EFormError(
            QStringLiteral("%1:%2: %3").arg(source_).arg(line).arg(what).toStdString());
    }

    TForm &form_;
    QString source_;
    std::map<QByteArray, QWidget *> controls_;
};

} // namespace

void BuildForm(TForm &form)
{
    const QMetaObject *meta = form.metaObject();
    const int info = meta->indexOfClassInfo("FormDescription");
    if (info < 0)
        throw EFormError(std::string(meta->className()) + " names no form description");
    const QString source = QString::fromLatin1(meta->classInfo(info).value());
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        throw EFormError(source.toStdString() + ": " + file.errorString().toStdString());
    BuildFormFrom(form, source, file.readAll(), ScreenPixelsPerInch());
    form.OnCreate(&form);
}

void BuildFormFrom(TForm &form, const QString &source, const QByteArray &text,
                   int screenPixelsPerInch)
{
    FormBuilder(form, source).Build(ParseFormDescription(source, text), screenPixelsPerInch);
}
