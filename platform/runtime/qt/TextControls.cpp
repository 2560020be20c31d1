// Labels, edit boxes, buttons and the hyperlink box.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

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

class LabelControl : public Control {
 public:
  LabelControl(const ControlDef& def, QWidget* parent, bool transparent) : label_(new QLabel(parent)) {
    ApplyLook(label_, def);
    label_->setAutoFillBackground(!transparent);
    label_->setWordWrap(def.wrap);
    label_->setAlignment(Qt::AlignLeft | (def.wrap ? Qt::AlignTop : Qt::AlignVCenter));
    label_->setTextFormat(Qt::PlainText);  // notices from the web are shown as text, markup included
    label_->setText(QString::fromStdString(def.text));
  }
  QWidget* widget() override { return label_; }
  std::optional<PropertyValue> Read(Role role) override {
    if (role == Role::Caption) return label_->text().toStdString();
    return std::nullopt;
  }
  bool Write(Role role, const PropertyValue& value) override {
    if (role != Role::Caption) return false;
    label_->setText(QString::fromStdString(AsText(value)));
    return true;
  }

 private:
  QLabel* label_;
};

class LineEditControl : public Control {
 public:
  LineEditControl(const ControlDef& def, QWidget* parent) : edit_(new QLineEdit(parent)) {
    ApplyLook(edit_, def);
    edit_->setReadOnly(def.read_only);
    edit_->setText(QString::fromStdString(def.text));
  }
  QWidget* widget() override { return edit_; }
  std::optional<PropertyValue> Read(Role role) override {
    if (role == Role::Content) return edit_->text().toStdString();
    return std::nullopt;
  }
  bool Write(Role role, const PropertyValue& value) override {
    if (role != Role::Content) return false;
    edit_->setText(QString::fromStdString(AsText(value)));
    return true;
  }

 private:
  QLineEdit* edit_;
};

class TextEditControl : public Control {
 public:
  TextEditControl(const ControlDef& def, QWidget* parent) : edit_(new QPlainTextEdit(parent)) {
    ApplyLook(edit_, def);
    edit_->setReadOnly(def.read_only);
    edit_->setVerticalScrollBarPolicy(def.vertical_scroll_bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    edit_->setPlainText(QString::fromStdString(def.text));
  }
  QWidget* widget() override { return edit_; }
  std::optional<PropertyValue> Read(Role role) override {
    if (role == Role::Content) return edit_->toPlainText().toStdString();
    return std::nullopt;
  }
  bool Write(Role role, const PropertyValue& value) override {
    if (role != Role::Content) return false;
    edit_->setPlainText(QString::fromStdString(AsText(value)));
    return true;
  }

 private:
  QPlainTextEdit* edit_;
};

class ButtonControl : public Control {
 public:
  ButtonControl(const ControlDef& def, QWidget* parent, const ControlEnvironment& env)
      : button_(new QPushButton(QString::fromStdString(def.text), parent)) {
    if (auto it = def.events.find("clicked"); it != def.events.end()) {
      QObject::connect(button_, &QPushButton::clicked, [fire = env.fire, handler = it->second] { fire(handler); });
    }
  }
  QWidget* widget() override { return button_; }
  std::optional<PropertyValue> Read(Role role) override {
    if (role == Role::Caption) return button_->text().toStdString();
    return std::nullopt;
  }
  bool Write(Role role, const PropertyValue& value) override {
    if (role != Role::Caption) return false;
    button_->setText(QString::fromStdString(AsText(value)));
    return true;
  }

 private:
  QPushButton* button_;
};

class HyperlinkControl : public Control {
 public:
  HyperlinkControl(const ControlDef& def, QWidget* parent) : label_(new QLabel(parent)) {
    ApplyLook(label_, def);
    label_->setTextFormat(Qt::RichText);
    label_->setOpenExternalLinks(true);  // opens in the user's default browser
    label_->setText(QString("<a href=\"%1\">%2</a>")
                        .arg(QString::fromStdString(def.target).toHtmlEscaped(),
                             QString::fromStdString(def.text).toHtmlEscaped()));
  }
  QWidget* widget() override { return label_; }

 private:
  QLabel* label_;
};

}  // namespace

std::unique_ptr<Control> MakeLabel(const ControlDef& def, QWidget* parent, bool transparent) {
  return std::make_unique<LabelControl>(def, parent, transparent);
}
std::unique_ptr<Control> MakeEditBox(const ControlDef& def, QWidget* parent) {
  if (def.multiline) return std::make_unique<TextEditControl>(def, parent);
  return std::make_unique<LineEditControl>(def, parent);
}
std::unique_ptr<Control> MakeButton(const ControlDef& def, QWidget* parent, const ControlEnvironment& env) {
  return std::make_unique<ButtonControl>(def, parent, env);
}
std::unique_ptr<Control> MakeHyperlink(const ControlDef& def, QWidget* parent) {
  return std::make_unique<HyperlinkControl>(def, parent);
}

}  // namespace tv::qt
