// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// The paint path end to end: a form loaded from a description, with a graphic control inside a
// group box inside a notebook page, shown offscreen and grabbed; the control paints at its own
// origin, clipped to itself.

#include <zel/classregistry.h>
#include <zel/form.h>
#include <zel/formreader.h>
#include <zel/graphiccontrol.h>
#include <zel/private/controlpeer_p.h>
#include <zel/stdctrls.h>
#include <zel/tabnotebook.h>

#include <QtTest>

namespace zel {

// Paints its left half red and its right half green, with a band reaching far outside.
class TSwatch : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(zel::TAlign Align READ Align WRITE SetAlign)

public:
    Q_INVOKABLE explicit TSwatch(zel::TComponent* owner) : TGraphicControl(owner) {}

protected:
    void PaintContent() override
    {
        Canvas().Brush().SetColor(clRed);
        Canvas().FillRectangle({-30000, -30000, Width() / 2, 30000});
        Canvas().Brush().SetColor(clLime);
        Canvas().FillRectangle({Width() / 2, -30000, 30000, 30000});
    }
};

}  // namespace zel

using namespace zel;

namespace {

const char* const kExampleForm = R"(object Example: TForm
  Width = 408
  Height = 374
  Color = clWhite
  object Book: TTabbedNotebook
    Left = 20
    Top = 0
    Width = 357
    Height = 349
    object TTabPage
      Caption = '&First'
      object Box: TGroupBox
        Width = 347
        Height = 137
        Align = alTop
        Caption = 'Area'
        object Swatch: TSwatch
          Align = alClient
        end
      end
    end
  end
end
)";

}  // namespace

class TestPaintPath : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterStandardClasses();
        RegisterComponentClass<TSwatch>();
    }

    void graphicControlInsideNestedWindowsPaints()
    {
        TForm form(nullptr);
        ReadComponent(QString::fromLatin1(kExampleForm), QStringLiteral("EXAMPLE"), form);
        auto* swatch = qobject_cast<TSwatch*>(form.FindComponent(QStringLiteral("Swatch")));
        QVERIFY(swatch);
        QCOMPARE(swatch->BoundsRect(), (TRect{2, 17, 345, 135}));
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(PeerOf(form)));
        QCoreApplication::processEvents();
        const QImage image = ClientWidgetOf(form)->grab().toImage();
        // Where the swatch lies on the form: notebook, page, group box, swatch.
        const QPoint origin = PeerOf(swatch)->mapTo(ClientWidgetOf(form), QPoint(0, 0));
        auto* book = qobject_cast<TTabbedNotebook*>(form.FindComponent(QStringLiteral("Book")));
        QCOMPARE(origin, QPoint(20 + 5 + 2, 0 + 26 + 17));
        Q_UNUSED(book);
        // The grabbed picture has device pixels; each logical pixel is read at its centre, so
        // the same points are checked on a scaled screen.
        const qreal ratio = image.devicePixelRatio();
        const auto at = [&](int x, int y) {
            const QPointF centre = (QPointF(origin + QPoint(x, y)) + QPointF(0.5, 0.5)) * ratio;
            return image.pixelColor(qFloor(centre.x()), qFloor(centre.y()));
        };
        QCOMPARE(at(0, 0), QColor(Qt::red));
        QCOMPARE(at(170, 117), QColor(Qt::red));
        QCOMPARE(at(171, 0), QColor(Qt::green));
        QCOMPARE(at(342, 117), QColor(Qt::green));
        // Clipped at the control: the group box frame around it keeps its own colours.
        QVERIFY(at(-1, 50) != QColor(Qt::red));
        QVERIFY(at(343, 50) != QColor(Qt::green));
        QVERIFY(at(100, 118) != QColor(Qt::red));
    }
};

QTEST_MAIN(TestPaintPath)
#include "tst_paintpath.moc"
