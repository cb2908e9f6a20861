// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>
#include <unordered_map>
#include <utility>

namespace {

struct TExposure {
  QAccessible::Role Role;
  std::function<void()> Press;
};

std::unordered_map<const QObject*, TExposure>& Exposures() {
  static std::unordered_map<const QObject*, TExposure> Map;
  return Map;
}

// A widget with the role it was given and, if it has one, a press action.
// A label is named by its text when it has no accessible name of its own.
class TExposedWidget : public QAccessibleWidget {
 public:
  TExposedWidget(QWidget* Widget, const TExposure& Exposure)
      : QAccessibleWidget(Widget, Exposure.Role), Press(Exposure.Press) {}

  QString text(QAccessible::Text Kind) const override {
    QString Text = QAccessibleWidget::text(Kind);
    if (Kind == QAccessible::Name && Text.isEmpty())
      if (const auto* Label = qobject_cast<const QLabel*>(widget())) Text = Label->text();
    return Text;
  }

  QStringList actionNames() const override {
    QStringList Names = QAccessibleWidget::actionNames();
    if (Press) Names.prepend(pressAction());
    return Names;
  }

  void doAction(const QString& Name) override {
    if (Press && Name == pressAction())
      Press();
    else
      QAccessibleWidget::doAction(Name);
  }

 private:
  std::function<void()> Press;
};

QAccessibleInterface* MakeExposed(const QString&, QObject* Object) {
  const auto Found = Exposures().find(Object);
  if (Found == Exposures().end()) return nullptr;
  return new TExposedWidget(static_cast<QWidget*>(Object), Found->second);
}

void Expose(QWidget* Widget, QAccessible::Role Role, std::function<void()> Press = {}) {
  // Installed last, the factory is asked before Qt's own.
  static const bool Installed = (QAccessible::installFactory(MakeExposed), true);
  (void)Installed;
  if (!Exposures().contains(Widget))
    QObject::connect(Widget, &QObject::destroyed, [](QObject* Gone) { Exposures().erase(Gone); });
  Exposures()[Widget] = {Role, std::move(Press)};
  // Qt describes a widget as soon as it takes part in an event (an accessible
  // name set is one) and keeps that description: drop it, so the next
  // question is answered by the factory.
  if (QAccessibleInterface* Existing = QAccessible::queryAccessibleInterface(Widget))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Existing));
}

}  // namespace

void ExposeAsGrouping(QWidget* Panel) { Expose(Panel, QAccessible::Grouping); }

void ExposeAsLink(QWidget* Label, std::function<void()> Press) {
  Expose(Label, QAccessible::Link, std::move(Press));
}

void ExposeAsImage(QWidget* Picture) { Expose(Picture, QAccessible::Graphic); }

namespace {

// Qt 6.4's AT-SPI bridge tells a changed description without its text, and
// Orca 43 then says nothing. A notification that appears is spoken: each
// sentence for a focused widget also appears as one, in a child of the
// window that has no size, so only screen readers meet it.
void Notify(QWidget* Window, const QString& Text) {
  auto* Notice = Window->findChild<QWidget*>(NoticeName, Qt::FindDirectChildrenOnly);
  if (!Notice) {
    Notice = new QWidget(Window);  // owned by the window
    Notice->setObjectName(NoticeName);
    Notice->setGeometry(0, 0, 0, 0);
    Notice->setFocusPolicy(Qt::NoFocus);
    Notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    Expose(Notice, QAccessible::Notification);
  }
  Notice->hide();
  Notice->setAccessibleName(Text);
  Notice->show();
}

}  // namespace

void Announce(QWidget* Widget, const QString& Text) {
  if (Widget->accessibleDescription() != Text) {
    Widget->setAccessibleDescription(Text);  // which tells screen readers
  } else {
    QAccessibleEvent Event(Widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&Event);
  }
  // Only for the widget with the focus: one about to get it is spoken with
  // its description as the focus arrives.
  if (Widget->hasFocus()) Notify(Widget->window(), Text);
}
