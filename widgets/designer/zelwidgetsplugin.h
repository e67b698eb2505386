// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The Qt Designer plugin: offers ZelGradientWidget and ZelVerticalLabel in the widget box, in a
// group of their own, with their properties, a tooltip and a What's This text in the user's
// language, and an icon each that is the widget's own picture at every size Designer shows.

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>

// One widget as Designer sees it.
class ZelWidgetInterface : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    struct Description {
        QString Name;    // the class
        QString Header;  // as uic includes it: <zel/...>
        QString ToolTip;
        QString WhatsThis;
        QString DomXml;  // the widget as a new form gets it
        std::function<QWidget*(QWidget* parent)> Create;
        std::function<QIcon()> Icon;
    };

    ZelWidgetInterface(Description description, QString group, QObject* parent);

    QString name() const override { return m_description.Name; }
    QString group() const override { return m_group; }
    QString toolTip() const override { return m_description.ToolTip; }
    QString whatsThis() const override { return m_description.WhatsThis; }
    QString includeFile() const override { return m_description.Header; }
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QWidget* createWidget(QWidget* parent) override { return m_description.Create(parent); }
    bool isInitialized() const override { return m_initialized; }
    void initialize(QDesignerFormEditorInterface*) override { m_initialized = true; }
    QString domXml() const override { return m_description.DomXml; }

private:
    Description m_description;
    QString m_group;
    bool m_initialized = false;
};

class ZelWidgetsPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit ZelWidgetsPlugin(QObject* parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return m_widgets; }

private:
    QList<QDesignerCustomWidgetInterface*> m_widgets;
};
