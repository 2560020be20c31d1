#include "TreeBox.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ControlKinds.h"
#include "Fonts.h"

namespace tv::qt {

TreeBox::TreeBox(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setExpandsOnDoubleClick(true);
}

void TreeBox::Clear() {
  clear();
  items_.clear();
}

void TreeBox::Add(int parent, const std::string& text) {
  QTreeWidgetItem* item = nullptr;
  if (parent < 0) {
    item = new QTreeWidgetItem(this);
  } else if (parent < Count()) {
    item = new QTreeWidgetItem(items_[parent]);
  } else {
    return;
  }
  item->setText(0, QString::fromStdString(text));
  item->setData(0, Qt::UserRole, Count());  // its index, so the current item needs no search
  items_.push_back(item);
}

std::string TreeBox::Text(int index) const {
  if (index < 0 || index >= Count()) return {};
  return items_[index]->text(0).toStdString();
}

int TreeBox::Current() const {
  QTreeWidgetItem* current = currentItem();
  if (current == nullptr || !current->isSelected()) return -1;
  return current->data(0, Qt::UserRole).toInt();
}

void TreeBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    auto& handler = (event->modifiers() & Qt::ControlModifier) ? on_second : on_first;
    if (handler) handler();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

void TreeBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    if (QTreeWidgetItem* item = itemAt(event->position().toPoint())) {
      setCurrentItem(item);
      if (on_second) on_second();
    }
    return;
  }
  QTreeWidget::mouseReleaseEvent(event);
}

void TreeBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidget::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) && on_first) on_first();
}

namespace {

class TreeBoxControl : public Control {
 public:
  TreeBoxControl(const ControlDef& def, QWidget* parent, const ControlEnvironment& env) : tree_(new TreeBox(parent)) {
    if (def.font) tree_->setFont(MakeFont(*def.font));
    if (!def.pictures.empty()) {
      QPixmap icon = env.picture(def.pictures[0]);
      tree_->setIconSize(icon.size());
    }
    auto bind = [&](const char* event) -> std::function<void()> {
      auto it = def.events.find(event);
      if (it == def.events.end()) return {};
      return [fire = env.fire, handler = it->second] { fire(handler); };
    };
    tree_->on_first = bind("first");
    tree_->on_second = bind("second");
  }
  QWidget* widget() override { return tree_; }
  std::optional<PropertyValue> Read(Role role) override {
    if (role == Role::CurrentItem) return tree_->Current();
    return std::nullopt;
  }
  TreeBox* tree() { return tree_; }

 private:
  TreeBox* tree_;
};

}  // namespace

std::unique_ptr<Control> MakeTreeBox(const ControlDef& def, QWidget* parent, const ControlEnvironment& env) {
  return std::make_unique<TreeBoxControl>(def, parent, env);
}

}  // namespace tv::qt
