#include "zelwidgetsplugin.h"

#include <zel/zelgradientwidget.h>
#include <zel/zelverticallabel.h>

#include <QIcon>
#include <QPixmap>

#include <utility>

namespace {

constexpr int kIconSize = 22;

// The widget itself, painted over a transparent square: filling it, or in its middle at its own
// size where that is smaller.
QIcon IconOf(QWidget& widget, bool ownSize)
{
    const QSize square(kIconSize, kIconSize);
    widget.resize(ownSize ? widget.sizeHint().boundedTo(square) : square);
    QPixmap pixmap(square);
    pixmap.fill(Qt::transparent);
    const QPoint offset((kIconSize - widget.width()) / 2, (kIconSize - widget.height()) / 2);
    widget.render(&pixmap, offset, QRegion(), QWidget::DrawChildren);
    return QIcon(pixmap);
}

QString DomXml(const QString& className, const QString& objectName, const QString& header,
               const QString& properties)
{
    return QStringLiteral(R"(<ui language="c++">
 <widget class="%1" name="%2">
%4 </widget>
 <customwidgets>
  <customwidget>
   <class>%1</class>
   <extends>QWidget</extends>
   <header location="global">%3</header>
  </customwidget>
 </customwidgets>
</ui>
)")
        .arg(className, objectName, header, properties);
}

ZelWidgetInterface::Description GradientDescription()
{
    const QString header = QStringLiteral("zel/zelgradientwidget.h");
    return {QStringLiteral("ZelGradientWidget"),
            header,
            QStringLiteral("A two-colour gradient in one of nine styles"),
            DomXml(QStringLiteral("ZelGradientWidget"), QStringLiteral("gradient"), header,
                   QStringLiteral(
                       "  <property name=\"geometry\">\n"
                       "   <rect><x>0</x><y>0</y><width>200</width><height>100</height></rect>\n"
                       "  </property>\n")),
            [](QWidget* parent) { return new ZelGradientWidget(parent); },
            [] {
                ZelGradientWidget widget;
                widget.setGradientStyle(ZelGradientWidget::Diagonal1Middle);
                widget.setFromColor(Qt::yellow);
                widget.setToColor(Qt::red);
                return IconOf(widget, false);
            }};
}

ZelWidgetInterface::Description LabelDescription()
{
    const QString header = QStringLiteral("zel/zelverticallabel.h");
    return {QStringLiteral("ZelVerticalLabel"),
            header,
            QStringLiteral("Text as a column of upright characters or as a row, with a shadow "
                           "and a raised or lowered look"),
            DomXml(QStringLiteral("ZelVerticalLabel"), QStringLiteral("verticalLabel"), header,
                   QStringLiteral("  <property name=\"text\">\n"
                                  "   <string>Label</string>\n"
                                  "  </property>\n"
                                  "  <property name=\"direction\">\n"
                                  "   <enum>ZelVerticalLabel::Down</enum>\n"
                                  "  </property>\n")),
            [](QWidget* parent) { return new ZelVerticalLabel(parent); },
            [] {
                ZelVerticalLabel widget(QStringLiteral("Zl"));
                widget.setDirection(ZelVerticalLabel::Down);
                widget.setShadow(true);
                widget.setShadowOffset(1);
                widget.setShadowColor(Qt::red);
                QFont font = widget.font();
                font.setPixelSize(10);
                font.setBold(true);
                widget.setFont(font);
                return IconOf(widget, true);
            }};
}

}  // namespace

ZelWidgetInterface::ZelWidgetInterface(Description description, QObject* parent)
    : QObject(parent), m_description(std::move(description))
{}

QString ZelWidgetInterface::group() const { return QStringLiteral("Zel components"); }

QIcon ZelWidgetInterface::icon() const { return m_description.Icon(); }

ZelWidgetsPlugin::ZelWidgetsPlugin(QObject* parent) : QObject(parent)
{
    m_widgets << new ZelWidgetInterface(GradientDescription(), this)
              << new ZelWidgetInterface(LabelDescription(), this);
}
