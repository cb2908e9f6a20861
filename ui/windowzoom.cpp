// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowzoom.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

qreal CurrentZoom = 1;

// Where a widget's zoom-1 place, size and own font are kept.
constexpr char PlaceKey[] = "hangmanZoomOnePlace";
constexpr char FontKey[] = "hangmanZoomOneFont";
constexpr char SizeKey[] = "hangmanZoomOneSize";

int Scaled(int Length, qreal Zoom) {
  const int Result = qRound(Length * Zoom);
  return Length > 0 ? std::max(Result, 1) : Result;
}

// A box's edges round on their own, so that boxes that meet still meet.
QRect Scaled(const QRect& Box, qreal Zoom) {
  const int Left = qRound(Box.x() * Zoom), Top = qRound(Box.y() * Zoom);
  return QRect(Left, Top, std::max(qRound((Box.x() + Box.width()) * Zoom) - Left, 1),
               std::max(qRound((Box.y() + Box.height()) * Zoom) - Top, 1));
}

QFont Scaled(QFont Font, qreal Zoom) {
  if (Font.pixelSize() > 0)
    Font.setPixelSize(Scaled(Font.pixelSize(), Zoom));
  else if (Font.pointSizeF() > 0)
    Font.setPointSizeF(Font.pointSizeF() * Zoom);
  return Font;
}

// The dialog and the controls placed on it; the parts Qt makes inside a
// control (a spin box's edit) are placed by their control.
QList<QWidget*> WithControls(QWidget* Dialog) {
  QList<QWidget*> All{Dialog};
  for (QWidget* Child : Dialog->findChildren<QWidget*>())
    if (!Child->objectName().startsWith(QLatin1String("qt_"))) All.push_back(Child);
  return All;
}

void Record(QWidget* Widget, bool Top) {
  if (Top) {
    Widget->setProperty(SizeKey, Widget->size());
  } else {
    Widget->setProperty(PlaceKey, Widget->geometry());
  }
  if (Widget->testAttribute(Qt::WA_SetFont)) Widget->setProperty(FontKey, Widget->font());
}

// Every message box takes the window's zoom as it is first shown: Qt lays
// it out in the zoomed font, with its margins, spacing, icon and buttons
// zoomed as well.
class TBoxZoom : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Show && !Event->spontaneous())
      if (auto* Box = qobject_cast<QMessageBox*>(Watched);
          Box && CurrentZoom != 1 && !Box->property(SizeKey).isValid()) {
        // The box sizes itself to its text as it shows: let it, at zoom 1,
        // then zoom what it came to.
        static_cast<QObject*>(Box)->event(Event);
        const QSize One = Box->size();
        Zoom(Box);
        Box->setFixedSize(One * CurrentZoom);
        return true;
      }
    return QObject::eventFilter(Watched, Event);
  }

 private:
  static void Zoom(QMessageBox* Box) {
    const qreal Factor = CurrentZoom;
    Box->setProperty(SizeKey, true);
    // The buttons' zoom-1 sizes, taken before the font changes.
    QList<QPair<QPushButton*, QSize>> Buttons;
    for (QPushButton* Button : Box->findChildren<QPushButton*>())
      Buttons.push_back({Button, Button->sizeHint()});
    Box->setFont(Scaled(Box->font(), Factor));
    for (const auto& [Button, Size] : Buttons) Button->setMinimumSize(Size * Factor);
    for (QLayout* Layout : Box->findChildren<QLayout*>()) {
      const QMargins Margins = Layout->contentsMargins();
      Layout->setContentsMargins(Scaled(Margins.left(), Factor), Scaled(Margins.top(), Factor),
                                 Scaled(Margins.right(), Factor), Scaled(Margins.bottom(), Factor));
      if (Layout->spacing() > 0) Layout->setSpacing(Scaled(Layout->spacing(), Factor));
      if (auto* Grid = qobject_cast<QGridLayout*>(Layout)) {
        const auto Space = [Box](int Given, QStyle::PixelMetric Metric) {
          return Given >= 0 ? Given : Box->style()->pixelMetric(Metric, nullptr, Box);
        };
        Grid->setHorizontalSpacing(
            Scaled(Space(Grid->horizontalSpacing(), QStyle::PM_LayoutHorizontalSpacing), Factor));
        Grid->setVerticalSpacing(
            Scaled(Space(Grid->verticalSpacing(), QStyle::PM_LayoutVerticalSpacing), Factor));
      }
    }
    // The icon's label, not the box's icon: the box keeps the icon it has.
    if (auto* Icon = Box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
      if (const QPixmap Pixmap = Icon->pixmap(); !Pixmap.isNull())
        Icon->setPixmap(
            Pixmap.scaled(Pixmap.size() * Factor, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
};

}  // namespace

void SetWindowZoom(qreal Zoom) {
  static TBoxZoom* Filter = nullptr;
  if (!Filter && qApp) {
    Filter = new TBoxZoom(qApp);  // owned by the application
    qApp->installEventFilter(Filter);
  }
  CurrentZoom = Zoom > 0 ? Zoom : 1;
}

qreal WindowZoom() { return CurrentZoom; }

QRect ZoomOnePlace(const QWidget* Control) {
  const QVariant Place = Control->property(PlaceKey);
  return Place.isValid() ? Place.toRect() : Control->geometry();
}

void UnzoomFixedLayout(QWidget* Dialog) {
  for (QWidget* Widget : WithControls(Dialog)) {
    if (const QVariant Font = Widget->property(FontKey); Font.isValid())
      Widget->setFont(Font.value<QFont>());
  }
  for (QWidget* Widget : WithControls(Dialog)) {
    if (Widget == Dialog) {
      if (const QVariant Size = Widget->property(SizeKey); Size.isValid())
        Widget->setFixedSize(Size.toSize());
    } else if (const QVariant Place = Widget->property(PlaceKey); Place.isValid()) {
      Widget->setGeometry(Place.toRect());
    }
  }
}

void ZoomFixedLayout(QWidget* Dialog, qreal Zoom) {
  UnzoomFixedLayout(Dialog);
  // All at zoom 1 now, controls made since the last time included.
  for (QWidget* Widget : WithControls(Dialog)) Record(Widget, Widget == Dialog);
  if (Zoom == 1) return;
  for (QWidget* Widget : WithControls(Dialog))
    if (const QVariant Font = Widget->property(FontKey); Font.isValid())
      Widget->setFont(Scaled(Font.value<QFont>(), Zoom));
  for (QWidget* Widget : WithControls(Dialog)) {
    if (Widget == Dialog)
      Widget->setFixedSize(Dialog->property(SizeKey).toSize() * Zoom);
    else
      Widget->setGeometry(Scaled(Widget->property(PlaceKey).toRect(), Zoom));
  }
  // A font at a zoom is rounded to whole pixels and rarely exactly that much
  // wider: a label keeps its text whole, within its parent.
  for (QLabel* Label : Dialog->findChildren<QLabel*>()) {
    if (Label->wordWrap() || !Label->property(PlaceKey).isValid()) continue;
    const int Room = Label->parentWidget()->width() - Label->x();
    const int Wanted = std::min(Label->sizeHint().width(), Room);
    if (Wanted > Label->width()) Label->resize(Wanted, Label->height());
  }
}
