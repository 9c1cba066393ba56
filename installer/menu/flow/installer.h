// menuset's VYRInstaller: every window is one object. Constructing it opens the window and runs
// the window's own message loop to its end; a child window is constructed inside a handler of
// its parent, so the parent's loop waits for the child's. The handlers of every window are rows
// of one table, gathered from the flow's files, one per family of windows.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "installer/engine/ids.h"
#include "installer/engine/control.h"
#include "installer/engine/shell.h"
#include "installer/engine/tables/windows.h"
#include "installer/engine/ids.h"
#include "installer/menu/flow/fixed_values.h"
#include "installer/menu/toolkit/screen.h"

namespace vyr {

class VYRInstaller;

// One code taken by a window's loop.
struct Event {
  TypePanelID window;
  VYRIScreen& screen;
  TypeMessageCode code;
  bool close = false;  // the handler ends this window's loop
};

using Handler = void (VYRInstaller::*)(Event&);

// The code of a control that was activated.
constexpr TypeMessageCode onPanel(int panel) { return Message::PanelBase + panel; }

struct HandlerRow {
  TypeMessageCode code;
  Handler handler;
};

class VYRInstaller : public VYRIControl {
 public:
  explicit VYRInstaller(TypePanelID window);
  // A message window with its title and text: string keys or texts already expanded.
  VYRInstaller(TypePanelID window, const char* label, const char* text);
  ~VYRInstaller();

  static int openedWinCount;
  static int isFirstInstall;
  static int isQGWInstalled;
  // The number of windows open while the set-up window is on top.
  static int setupDepth;
  static VYRIShell command;

  // The handlers of each family of windows.
  // Whether some window handles the code; 10 is every window's own.
  static bool Handles(TypeMessageCode code);

  // A row that the product window shows on product media, and the help text that tells it.
  struct ProductRow {
    int box;
    const char* help;
  };
  static std::span<const ProductRow> productMediaRows();

  // Places the controls whose declared places this program improves on; once per process, once
  // the texts are read, since the places follow their widths.
  static void placeControls();

  // The declaration of a window, and the code of its button with the given label; 0 for none.
  static const WindowSpec& declarationOf(int window);
  static TypeMessageCode buttonCode(int window, const char* label);

  static std::span<const HandlerRow> systemHandlers();
  static std::span<const HandlerRow> messageHandlers();
  static std::span<const HandlerRow> mainHandlers();
  static std::span<const HandlerRow> productHandlers();
  static std::span<const HandlerRow> setupHandlers();
  static std::span<const HandlerRow> protocolHandlers();
  static std::span<const HandlerRow> featureHandlers();
  static std::span<const HandlerRow> runHandlers();
  static std::span<const HandlerRow> accountHandlers();

 private:
  void handleEvent(TypePanelID window);
  bool prepareMessage(int panel, const char* label, const char* text);
  void open(int window) { open(panelId(window)); }
  void open(TypePanelID window) { const VYRInstaller child(window); }
  void inform(const char* title, const char* text);
  // Asks with CONFIRM_D; true for OK. The answer is taken from the queue.
  bool confirm(const char* title, const char* text);
  void wait(TypeMessageCode operation, const char* text);
  void showHelp(const char* title, std::initializer_list<const char*> codes);
  void showHelp(const char* title, const std::vector<const char*>& codes);
  void prepareSelection(TypeSelection selection, TypePanelID box, VYRIScreen& screen);

  // System codes.
  void boot(Event&);
  void draw(Event&);
  void cleanup(Event&);
  void prepare(Event&);
  void closeAll(Event&);
  void shutdown(Event&);
  void summary(Event&);
  void closeWindow(Event&);
  void flush(Event&);
  void flushCommitClose(Event&);
  void askReject(Event&);
  void flushClose(Event&);
  void showWarnings(Event&);
  void nothing(Event&);

  // Message windows.
  void sizeToText(Event&);
  void redrawWaitText(Event&);
  void helpOnHelp(Event&);
  void openHelpOnHelp(Event&);
  void answerYes(Event&);
  void answerNo(Event&);

  // Main window.
  void openMain(Event&);
  void startChecks(Event&);
  void scanSystem(Event&);
  void offerRepair(Event&);
  void afterRun(Event&);
  void leave(Event&);
  void mainHelp(Event&);
  void install(Event&);
  void create(Event&);
  void prepareSystem();
  void scanPackages();
  void findSystemLinks();
  void noteFirstInstall();
  void layOutProductMedia();
  void layOutProducts();
  bool isGovernorMedia();
  void layOutSingleRow(int box, int label, int last);
  // Whether the edition of a product box is on the media, or installed.
  int editionAvailable(int box);
  int editionInstalled(int box);

  // Product and component windows.
  void openProducts(Event&);
  void toggleProduct(Event&);
  void customize(Event&);
  void productsOk(Event&);
  void productsCancel(Event&);
  void productsHelp(Event&);
  void selectComponents(Event&);
  void documentationOk(Event&);
  void componentHelp(Event&);
  void afterProducts(Event&);
  void toSetup(Event&);
  void openAgentPorts(Event&);
  void agentPortsDefault(Event&);
  void agentPortsOk(Event&);
  void agentPortsHelp(Event&);
  bool productRuleAllows(int box, const char** message);
  void chooseProtocol(int box);

  // Set-up window.
  void openSetup(Event&);
  void chooseCreate(Event&);
  void chooseUse(Event&);
  void chooseNoInstance(Event&);
  void chooseAdmin(Event&);
  void chooseNoAdmin(Event&);
  void chooseDataLink(Event&);
  void chooseNoDataLink(Event&);
  void markInstance(Event&);
  void dropInstance(Event&);
  void markExisting(Event&);
  void dropExisting(Event&);
  void markAdmin(Event&);
  void markDataLink(Event&);
  void setupOk(Event&);
  void setupCancel(Event&);
  void setupHelp(Event&);
  void openChild(Event&);
  // Where the set-up window's chains have reached: the next row, the last panel drawn and the
  // last one that takes the focus.
  struct SetupChain {
    int y, draw, focus;
  };
  void layOutSetup();
  void appendSection(SetupChain& chain, int title,
                     std::initializer_list<std::initializer_list<int>> rows);
  void dropAccount(VYRIInstance& account, int window);

  // Protocol windows. The rows are TCP/IP, then IPX/SPX: (found text, box, Properties).
  void showProtocolRows(std::initializer_list<std::array<int, 3>> rows);
  void openInstanceProtocols(Event&);
  void openAdminProtocols(Event&);
  void openDataLinkProtocols(Event&);
  void toggleProtocol(Event&);
  void openInstanceTcp(Event&);
  void instanceTcpDefault(Event&);
  void instanceTcpOk(Event&);
  void adminTcpDefault(Event&);
  void adminTcpOk(Event&);
  void dataLinkTcpDefault(Event&);
  void dataLinkTcpOk(Event&);
  void openIpx(Event&);
  void toggleRegister(Event&);
  void ipxDefault(Event&);
  void ipxOk(Event&);
  void protocolHelp(Event&);

  // Feature steps.
  void step(Event&);
  void openChoice(Event&);
  void choiceOk(Event&);
  void choiceCancel(Event&);
  void openDetail(Event&);
  void detailDefault(Event&);
  void detailOk(Event&);
  bool verifyFeature(int window, VYRIScreen& screen);
  void governorServiceOk(Event&);
  void governorDatabaseOk(Event&);
  void detailCancel(Event&);
  void featureHelp(Event&);
  void checkGovernorAccount(Event&);
  void openReuse(Event&);
  void answerReuse(Event&);
  void endOfChain(Event&);
  bool instanceChosen();
  bool instanceNewOrServer();

  // Summary, run and status.
  void openSummary(Event&);
  void emptySummary(Event&);
  void summaryContinue(Event&);
  void askMedia(Event&);
  void mediaOk(Event&);
  void mediaCancel(Event&);
  void confirmAndStart(Event&);
  void runNextTask(Event&);
  void startCommand(Event&);
  void tick(Event&);
  void cancelCommand(Event&);
  void commandEnded(Event&);
  void openStatus(Event&);
  void statusOk(Event&);
  void viewLog(Event&);
  void retrieveLog(Event&);
  void unwind(Event&);
  void executeCommand();
  TypeMessageCode runTask(TypeTaskID task);
  void applyOutcome(TypeTaskID task, TypeMessageCode outcome);

  // Account windows.
  void openAccount(Event&);
  void toggleNextId(Event&);
  void accountDefault(Event&);
  void ownerOk(Event&);
  void fencedOk(Event&);
  void adminOk(Event&);
  void dataLinkOk(Event&);
  void accountCancel(Event&);
  void accountHelp(Event&);
  void properties(Event&);
  void openExisting(Event&);
  void existingOk(Event&);
  void existingCancel(Event&);
  void existingHelp(Event&);
  VYRIInstance& accountObject(int window);
  void defaultOwnerProtocols(const char* user);
  void defaultAdminProtocols(const char* user);
  void defaultDataLinkProtocols(const char* user);
  void fillAccount(VYRIInstance& account, int firstField, VYRIScreen& screen);
  template <class Account>
  int verifyAccount(Account& account, int firstField);

  // The current screen of the innermost window: handlers that run in a child's loop reach the
  // window below through the panel values only.
  VYRIScreen* screen_ = nullptr;
};

}  // namespace vyr
