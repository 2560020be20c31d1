// Labels, edit boxes, buttons and the hyperlink box.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <type_traits>

#include "ControlKinds.h"
#include "Fonts.h"

namespace tv::qt {
namespace {

QColor Rgb(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void ApplyLook(QWidget* widget, const ControlDef& def) {
  if (def.font) widget->setFont(MakeFont(*def.font));
  QPalette palette = widget->palette();
  if (def.color) {
    palette.setColor(QPalette::WindowText, Rgb(*def.color));
    palette.setColor(QPalette::Text, Rgb(*def.color));
  }
  if (def.background_color) {
    palette.setColor(QPalette::Window, Rgb(*def.background_color));
    palette.setColor(QPalette::Base, Rgb(*def.background_color));
  }
  widget->setPalette(palette);
}

// A control whose one text role is the widget's text.
template <typename Widget>
class TextControl : public Control {
 public:
  TextControl(Widget* widget, Role role) : widget_(widget), role_(role) {}
  QWidget* widget() override { return widget_; }
  std::optional<PropertyValue> Read(Role role) override {
    if (role != role_) return std::nullopt;
    if constexpr (std::is_same_v<Widget, QPlainTextEdit>) return widget_->toPlainText().toStdString();
    else return widget_->text().toStdString();
  }
  bool Write(Role role, const PropertyValue& value) override {
    if (role != role_) return false;
    const QString text = QString::fromStdString(AsText(value));
    if constexpr (std::is_same_v<Widget, QPlainTextEdit>) widget_->setPlainText(text);
    else widget_->setText(text);
    return true;
  }

 private:
  Widget* widget_;
  Role role_;
};

// A control with a widget and no role of its own.
class PlainControl : public Control {
 public:
  explicit PlainControl(QWidget* widget) : widget_(widget) {}
  QWidget* widget() override { return widget_; }

 private:
  QWidget* widget_;
};

}  // namespace

std::unique_ptr<Control> MakeLabel(const ControlDef& def, QWidget* parent, bool transparent) {
  auto* label = new QLabel(parent);
  ApplyLook(label, def);
  label->setAutoFillBackground(!transparent);
  label->setWordWrap(def.wrap);
  label->setAlignment(Qt::AlignLeft | (def.wrap ? Qt::AlignTop : Qt::AlignVCenter));
  label->setTextFormat(Qt::PlainText);  // notices from the web are shown as text, markup included
  label->setText(QString::fromStdString(def.text));
  return std::make_unique<TextControl<QLabel>>(label, Role::Caption);
}

std::unique_ptr<Control> MakeEditBox(const ControlDef& def, QWidget* parent) {
  if (def.multiline) {
    auto* edit = new QPlainTextEdit(parent);
    ApplyLook(edit, def);
    edit->setReadOnly(def.read_only);
    edit->setVerticalScrollBarPolicy(def.vertical_scroll_bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    edit->setPlainText(QString::fromStdString(def.text));
    return std::make_unique<TextControl<QPlainTextEdit>>(edit, Role::Content);
  }
  auto* edit = new QLineEdit(parent);
  ApplyLook(edit, def);
  edit->setReadOnly(def.read_only);
  edit->setText(QString::fromStdString(def.text));
  return std::make_unique<TextControl<QLineEdit>>(edit, Role::Content);
}

std::unique_ptr<Control> MakeButton(const ControlDef& def, QWidget* parent, const ControlEnvironment& env) {
  auto* button = new QPushButton(QString::fromStdString(def.text), parent);
  if (auto it = def.events.find("clicked"); it != def.events.end())
    QObject::connect(button, &QPushButton::clicked, [fire = env.fire, handler = it->second] { fire(handler); });
  return std::make_unique<TextControl<QPushButton>>(button, Role::Caption);
}

std::unique_ptr<Control> MakeHyperlink(const ControlDef& def, QWidget* parent) {
  auto* label = new QLabel(parent);
  ApplyLook(label, def);
  label->setTextFormat(Qt::RichText);
  label->setOpenExternalLinks(true);  // opens in the user's default browser
  label->setText(QString("<a href=\"%1\">%2</a>")
                     .arg(QString::fromStdString(def.target).toHtmlEscaped(),
                          QString::fromStdString(def.text).toHtmlEscaped()));
  return std::make_unique<PlainControl>(label);
}

}  // namespace tv::qt
