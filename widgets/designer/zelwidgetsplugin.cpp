// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "zelwidgetsplugin.h"

#include <zel/translations.h>
#include <zel/zelgradientwidget.h>
#include <zel/zelverticallabel.h>

#include <QIcon>
#include <QPixmap>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The sizes Designer shows icons at (the object inspector, the widget box's list and icon
// modes), with twice the first two for screens at twice the pixel ratio; QIcon picks among them.
constexpr int kIconSizes[] = {16, 22, 32, 44, 48, 64};

// The widget itself, painted over a transparent square: filling it, or in its middle at its own
// size where that is smaller. The widget is made anew for each size, in the look of that size.
QIcon IconOf(const std::function<std::unique_ptr<QWidget>(int size)>& make, bool ownSize)
{
    QIcon icon;
    for (int size : kIconSizes) {
        const std::unique_ptr<QWidget> widget = make(size);
        const QSize square(size, size);
        // A size hint of 10x40 in a square of 22 becomes 10x22, and the offset below is then (6,
        // 0). A widget that fills the square has offset (0, 0).
        widget->resize(ownSize ? widget->sizeHint().boundedTo(square) : square);
        QPixmap pixmap(square);
        pixmap.fill(Qt::transparent);
        const QPoint offset((size - widget->width()) / 2, (size - widget->height()) / 2);
        // The flags leave out DrawWindowBackground, so the pixmap stays transparent where the
        // widget paints nothing. The empty region stands for the whole widget.
        widget->render(&pixmap, offset, QRegion(), QWidget::DrawChildren);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QString DomXml(const QString& className, const QString& objectName, const QString& header,
               const QString& properties)
{
    // The places are filled by number, not by position, so %4 may stand before %3 and %1 may occur
    // repeatedly. The properties must end with a newline of their own, as the closing widget tag
    // follows them directly.
    return QStringLiteral(R"(<ui language="c++">
 <widget class="%1" name="%2">
%4 </widget>
 <customwidgets>
  <customwidget>
   <class>%1</class>
   <extends>QFrame</extends>
   <header location="global">%3</header>
  </customwidget>
 </customwidgets>
</ui>
)")
        .arg(className, objectName, header, properties);
}

// The plugin's words in the user's language, from the components' catalogue, which the plugin
// loads for itself: installed, it would change the texts of every program that loads the plugin
// (QUiLoader's users too).
QString Translated(const QTranslator& words, const char* text)
{
    const QString translated = words.translate("widgets/designer", text);
    return translated.isNull() ? QString::fromUtf8(text) : translated;
}

const char* const kGradientToolTip =
    QT_TRANSLATE_NOOP("widgets/designer", "A two-colour gradient in one of nine styles");
const char* const kGradientWhatsThis = QT_TRANSLATE_NOOP(
    "widgets/designer", "Fills its area with a gradient from one colour to another: bands from "
                        "a side, diagonal strips from a corner, the same mirrored about the "
                        "middle, or concentric ellipses. Use it as a backdrop or a preview of "
                        "colours; it takes the room its layout gives it.");
const char* const kLabelToolTip = QT_TRANSLATE_NOOP(
    "widgets/designer", "Text as a column of upright characters or as a row, with a shadow "
                        "and a raised or lowered look");
const char* const kLabelWhatsThis = QT_TRANSLATE_NOOP(
    "widgets/designer", "Shows a short text as a column of upright characters reading down or "
                        "up, or as one row reading forward or backward, with a drop shadow and "
                        "a raised or lowered look: a caption along the side of a panel. Its "
                        "size hint fits the text in its font, shadow included.");

// A widget class as Designer offers it: a new form gets it under objectName with the properties
// given (as a form's XML), and its icon is the widget that iconWidget makes for each size. Its
// header is <zel/...> named after the class in lower case.
template <typename Widget>
ZelWidgetInterface::Description
DescriptionOf(const QTranslator& words, const QString& objectName, const char* toolTip,
              const char* whatsThis, const QString& properties,
              std::function<std::unique_ptr<QWidget>(int size)> iconWidget, bool ownSize)
{
    const QString name = QString::fromLatin1(Widget::staticMetaObject.className());
    const QString header = QStringLiteral("zel/%1.h").arg(name.toLower());
    return {name,
            header,
            Translated(words, toolTip),
            Translated(words, whatsThis),
            DomXml(name, objectName, header, properties),
            [](QWidget* parent) { return new Widget(parent); },
            [iconWidget = std::move(iconWidget), ownSize] { return IconOf(iconWidget, ownSize); }};
}

ZelWidgetInterface::Description GradientDescription(const QTranslator& words)
{
    return DescriptionOf<ZelGradientWidget>(
        words, QStringLiteral("gradient"), kGradientToolTip, kGradientWhatsThis,
        QStringLiteral("  <property name=\"geometry\">\n"
                       "   <rect><x>0</x><y>0</y><width>200</width><height>100</height></rect>\n"
                       "  </property>\n"),
        [](int) {
            auto widget = std::make_unique<ZelGradientWidget>();
            widget->setGradientStyle(ZelGradientWidget::Diagonal1Middle);
            widget->setFromColor(Qt::yellow);
            widget->setToColor(Qt::red);
            return widget;
        },
        false);
}

ZelWidgetInterface::Description LabelDescription(const QTranslator& words)
{
    return DescriptionOf<ZelVerticalLabel>(
        words, QStringLiteral("verticalLabel"), kLabelToolTip, kLabelWhatsThis,
        QStringLiteral("  <property name=\"text\">\n"
                       "   <string>Label</string>\n"
                       "  </property>\n"
                       "  <property name=\"direction\">\n"
                       "   <enum>ZelVerticalLabel::Down</enum>\n"
                       "  </property>\n"),
        [](int size) {
            auto widget = std::make_unique<ZelVerticalLabel>(QStringLiteral("Zl"));
            widget->setDirection(ZelVerticalLabel::Down);
            widget->setShadow(true);
            widget->setShadowOffset(std::max(1, size / 22));
            widget->setShadowColor(Qt::red);
            QFont font = widget->font();
            // Two lines a square, squeezed by the label's default.
            font.setPixelSize(std::max(6, size * 10 / 22));
            font.setBold(true);
            widget->setFont(font);
            return widget;
        },
        true);
}

}  // namespace

ZelWidgetInterface::ZelWidgetInterface(Description description, QString group, QObject* parent)
    : QObject(parent), m_description(std::move(description)), m_group(std::move(group))
{}

// Renders the pictures anew on each call, as nothing is cached. It creates widgets, so a
// QApplication must exist.
QIcon ZelWidgetInterface::icon() const { return m_description.Icon(); }

ZelWidgetsPlugin::ZelWidgetsPlugin(QObject* parent) : QObject(parent)
{
    QTranslator words;
    zel::LoadTranslator(words);
    const QString group =
        Translated(words, QT_TRANSLATE_NOOP("widgets/designer", "Zel components"));
    m_widgets << new ZelWidgetInterface(GradientDescription(words), group, this)
              << new ZelWidgetInterface(LabelDescription(words), group, this);
}
