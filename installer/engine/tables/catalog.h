// The product's packages and the product boxes that select them: one declaration from which the
// package tables, the dependency rows and the package tasks' reference panels follow.
#pragma once

#include <span>

#include "installer/engine/ids.h"

namespace vyr {

struct PackageSpec {
  TypePackageCode code;
  const char* label;  // null: the package has no entry of its own in the selection windows
  const char* stem;   // null: the package does not exist on this platform
  int panel;          // the control that chooses it, and so the reference panel of its task
  TypeTaskID task;
  // The label of its install task, for a package with no entry of its own: the reports still
  // name every package they install.
  const char* taskLabel = nullptr;
};

// The packages in the order in which they are offered and installed.
std::span<const PackageSpec> packageCatalog();
const PackageSpec* findPackage(TypePackageCode code);

enum class ComponentKind { Required, Default, Optional };

struct ComponentSpec {
  int panel;  // a control of the product's component window, or a hidden control
  ComponentKind kind;
};

struct ProductSpec {
  int box;      // the check box of the product window
  int carrier;  // the package control that carries the product itself
  int window;   // its component window, 0 when it has none
  std::span<const ComponentSpec> components;
};

std::span<const ProductSpec> productCatalog();

struct PackageCopy {
  int panel;
  TypePackageCode package;
};

std::span<const PackageCopy> packageCopies();

// The package that a control chooses, 0 for none.
TypePackageCode packageOfPanel(int panel);

// The language controls of the message, HTML and warehouse documentation windows.
constexpr int kFirstMessagePanel = toInt(TypePanelID::FirstMessageCatalogue);
constexpr int kFirstHtmlPanel = toInt(TypePanelID::EnglishHtml);
constexpr int kFirstWarehousePanel = toInt(TypePanelID::FirstWarehouseDoc);

// The languages of the message catalogues and of the documentation, in their windows' order.
enum class MessageLanguage {
  En,
  Fr,
  Fri,
  De,
  Dei,
  Es,
  Esi,
  It,
  Iti,
  Ptb,
  Ja,
  Jae,
  Ko,
  Zhs,
  Zht,
  Zte,
  Da,
  Dai,
  Fi,
  Fii,
  No,
  Noi,
  Sv,
  Svi,
  Cs,
  Hu,
  Pl,
  Tr,
  Ru,
  Bg,
  Sl,
  Nl,
  Nli
};
enum class DocumentLanguage { En, Fr, De, Es, It, Br, Ja, Ko, Cn, Tw, Da, Fi, No, Sv };
constexpr int kMessageLanguageCount = static_cast<int>(MessageLanguage::Nli) + 1;
constexpr int kHtmlLanguageCount = 22;
// The warehouse documentation has the first of the document languages.
constexpr int kWarehouseLanguageCount = static_cast<int>(DocumentLanguage::Sv) + 1;
constexpr int kDocumentCount = kHtmlLanguageCount + kWarehouseLanguageCount;

// The control of the k-th document: the HTML documents, then the warehouse's.
constexpr int documentPanel(int k) {
  return k < kHtmlLanguageCount ? kFirstHtmlPanel + 2 * k
                                : kFirstWarehousePanel + 2 * (k - kHtmlLanguageCount);
}

constexpr int messagePanel(MessageLanguage language) {
  return kFirstMessagePanel + 2 * static_cast<int>(language);
}
constexpr int warehouseDocumentPanel(DocumentLanguage language) {
  return kFirstWarehousePanel + 2 * static_cast<int>(language);
}

// The hidden control of the product's system links: it follows the client package's choice.
constexpr int kSystemLinksPanel = toInt(TypePanelID::SystemLinks);
constexpr int kClientCarrierPanel = toInt(TypePanelID::ClientCarrier);

}  // namespace vyr
