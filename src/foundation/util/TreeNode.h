#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace varnock::IMGUITreeView {

// A value and the nodes under it, which it owns.
template <class T>
class TreeNode {
 public:
  // Answering false skips that node's children.
  using TraversalDataDelegate = std::function<bool(const T&)>;
  using TraversalNodeDelegate = std::function<bool(TreeNode&)>;

  // Naming a parent does not make the node one of its children; AddChild does.
  explicit TreeNode(T data, TreeNode* parent = nullptr)
      : data_(std::move(data)), parent_(parent), level_(parent ? parent->level_ + 1 : 0) {}
  TreeNode(const TreeNode&) = delete;
  TreeNode& operator=(const TreeNode&) = delete;

  const T& Data() const { return data_; }
  TreeNode* Parent() const { return parent_; }
  int Level() const { return level_; }
  int Count() const { return static_cast<int>(children_.size()); }
  bool IsRoot() const { return parent_ == nullptr; }
  bool IsLeaf() const { return children_.empty(); }
  TreeNode& operator[](int key) const { return *children_.at(key); }

  TreeNode& AddChild(T value) {
    return *children_.emplace_back(std::make_unique<TreeNode>(std::move(value), this));
  }
  // Destroys the node. Tells whether it was a child.
  bool RemoveChild(const TreeNode& node) {
    return std::erase_if(children_, [target = &node](auto& c) { return c.get() == target; }) > 0;
  }
  void Clear() { children_.clear(); }

  // Among the direct children only; null when there is none.
  TreeNode* FindInChildren(const T& data) const {
    for (const auto& child : children_) {
      if (child->data_ == data) return child.get();
    }
    return nullptr;
  }
  bool HasChild(const T& data) const { return FindInChildren(data) != nullptr; }

  // Depth first, each parent before its children.
  void Traverse(const TraversalNodeDelegate& handler) {
    if (!handler(*this)) return;
    for (int i = 0; i < Count(); ++i) children_[i]->Traverse(handler);
  }
  void Traverse(const TraversalDataDelegate& handler) {
    Traverse(TraversalNodeDelegate([&](TreeNode& node) { return handler(node.data_); }));
  }

 private:
  T data_;
  TreeNode* parent_;
  int level_;
  std::vector<std::unique_ptr<TreeNode>> children_;
};

}  // namespace varnock::IMGUITreeView
