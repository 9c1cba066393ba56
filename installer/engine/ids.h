// The named numbers of the installer's tables. Panels and tasks are distinct types: a panel id
// and a task id of the same value mean different things, and functions are overloaded on them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vyr {

// Every list of named numbers is written once, as X(name, number) rows. The enums are made from
// the lists, and so are the name tables that a test searches for a number named twice.
#define VYR_ENUM_ROW(name, number) name = (number),
// Makes the table entry that goes with the enumerator of VYR_ENUM_ROW: X(Boot, 1) becomes {"Boot",
// (1)}, and the comma at the end lets rows follow one another with nothing between them. The #
// takes the name as it is written, before macros are expanded, while the enum row takes it after.
// A macro that has the name of a row would therefore change the enumerator and leave the text as
// it was. The brackets keep a negative number or an expression in one piece.
#define VYR_NAME_ROW(name, number) {#name, (number)},

// An aggregate without constructors, so that a whole list can be a constexpr array filled by
// braces while compiling. Braces also refuse narrowing: a number too large for int32_t stops the
// build instead of being cut short. The largest number in the lists is CommandEnded, 16845005, far
// below that limit.
struct NamedNumber {
  // Points to a string literal that the # of a row macro made. It lives as long as the program, so
  // nobody frees it and copies of an entry may share it. In the tables of this header it is never
  // null.
  const char* name;
  // As wide as the underlying type of the enums, so that an entry and its enumerator hold the same
  // value. Different tables may use the same number for different things: 1001 is NotSuperuser
  // among the messages, OwnerGroup among the tasks and CreateInstance among the commands. A number
  // can therefore be turned into a name only with the table of its own kind.
  int32_t number;
};

// The integer message codes that move through the installer's queue. Positive codes are events,
// negative codes errors: -1 to -999 end the run in order, below -999 end the process at once.
// Draw asks batchsetup to verify the response values; PanelBase + panel says that the control or
// window was activated; WindowOpened is the key that a window hands to the key mapping when it
// opens; NothingAsked is posted by some windows and asks for nothing. menuset goes from the
// product window to the set-up window by AfterProducts and ToSetup, and through the instance's
// feature steps from ControlDbStep to EndStep.
#define VYR_MESSAGE_CODES(X)    \
  X(Boot, 1)                    \
  X(Draw, 2)                    \
  X(Cleanup, 3)                 \
  X(Prepare, 4)                 \
  X(CloseAll, 6)                \
  X(Shutdown, 7)                \
  X(FlushAndSummary, 8)         \
  X(CloseWindow, 10)            \
  X(Flush, 11)                  \
  X(FlushCommitClose, 12)       \
  X(AskReject, 13)              \
  X(FlushClose, 14)             \
  X(Repaint, 15)                \
  X(MetaFailed, 16)             \
  X(ShowWarnings, 17)           \
  X(AfterProducts, 61)          \
  X(ToSetup, 62)                \
  X(ControlDbStep, 71)          \
  X(AgentStep, 72)              \
  X(FederatedStep, 73)          \
  X(OracleStep, 74)             \
  X(GovernorStep, 75)           \
  X(OlapStep, 76)               \
  X(EndStep, 77)                \
  X(NotSuperuser, 1001)         \
  X(Locked, 1002)               \
  X(TaskSuccess, 2001)          \
  X(TaskFailure, 2002)          \
  X(TaskStoppedByUser, 2003)    \
  X(TaskEndedWithErrors, 2004)  \
  X(HiddenTaskDone, 2005)       \
  X(PanelBase, 5000)            \
  X(NothingAsked, 6316)         \
  X(WindowOpened, 20000)        \
  X(AffirmativeReply, 16765001) \
  X(RunTick, 16845003)          \
  X(RunNextTask, 16845004)      \
  X(CommandEnded, 16845005)

using TypeMessageCode = int32_t;

namespace Message {
// The enum is unscoped inside a namespace: a code has to be written Message::Draw, yet it converts
// to an integer by itself, which onPanel needs to add a panel to PanelBase. TypeMessageCode is a
// plain integer, so it also carries codes that no row names: onPanel(2) is 5002 and privateCode(1,
// 0) is 15000. For the panels 1 to 1698 the activation codes run from 5001 to 6698, below the
// first private code of window 1, so the two kinds do not meet.
enum : TypeMessageCode {
  // Zero lies between the positive events and the negative errors and is neither. A
  // value-initialised TypeMessageCode compares equal to it. It is written here and not in the
  // list, so kMessageNames has no entry for it.
  None = 0,
  // Some rows are private codes of a window, written out in full. AffirmativeReply is
  // privateCode(1676, 1), which is 1676 * 10000 + 5000 + 1 = 16765001, and 1676 is the panel
  // ConfirmWindow. RunTick, RunNextTask and CommandEnded are the codes 3, 4 and 5 of
  // ExecuteWindow, panel 1684. If one of these windows gets another number, its rows have to
  // change with it, because the compiler sees no connection between them.
  VYR_MESSAGE_CODES(VYR_ENUM_ROW)  //
};
}  // namespace Message

// The search for equal numbers needs this table because C++ accepts two enumerators of the same
// value without complaint; a name written twice is what fails to build. The table knows the
// written numbers and not the computed ones. NothingAsked, 6316, is also what onPanel(1316)
// yields: a control numbered 1316 would post the same code when it is activated, and a search of
// this list alone cannot show that.
inline constexpr NamedNumber kMessageNames[] = {VYR_MESSAGE_CODES(VYR_NAME_ROW)};

// From NoCurses down an error ends the process.
#define VYR_ERROR_CODES(X)       \
  X(Ended, -1)                   \
  X(SmallScreen, -2)             \
  X(CannotOpen, -3)              \
  X(NoCurses, -1000)             \
  X(EndWindowsFailed, -1001)     \
  X(NoMemoryToSaveScreen, -1002) \
  X(NoTextFiles, -1003)          \
  X(CorruptedToken, -1004)       \
  X(NoSavedScreen, -1005)        \
  X(NoScrollEntry, -1006)        \
  X(NoRadioEntry, -1007)         \
  X(NoInputEntry, -1008)         \
  X(NoCheckEntry, -1009)         \
  X(MessageNotHandled, -1010)    \
  X(NotAWindow, -1011)           \
  X(CannotAdjustPanel, -1012)    \
  X(BadPanelRow, -1013)          \
  X(BadStyleRow, -1014)          \
  X(NoPanelValue, -1015)         \
  X(BadTaskRow, -1016)           \
  X(BadPackageRow, -1017)        \
  X(BadPackageMapping, -1018)    \
  X(BadResponseRow, -1019)       \
  X(ForkFailed, -1020)           \
  X(KillFailed, -1021)           \
  X(ExecFailed, -1022)           \
  X(WaitFailed, -1023)           \
  X(CommandMissing, -1024)       \
  X(UnknownMeta, -1025)          \
  X(UnknownExecution, -1026)

namespace ErrorCode {
// Errors share their type with the events, so one variable can hold either and the sign tells
// which it is. Where a number lies decides what it does, so a new error is placed by its effect:
// from -4 to -999 for one after which the run still ends in order, from -1027 downwards for one
// that ends the process. The order of the rows has no influence, since every row states its
// number.
enum : TypeMessageCode { VYR_ERROR_CODES(VYR_ENUM_ROW) };
}  // namespace ErrorCode

// The brackets that the row macro puts round the number carry the minus sign along: X(Ended, -1)
// becomes {"Ended", (-1)}. Since all numbers here are below zero, code that looks for the highest
// one must not start from zero; highestOf starts from the first entry and would yield -1 for this
// table.
inline constexpr NamedNumber kErrorNames[] = {VYR_ERROR_CODES(VYR_NAME_ROW)};

// The codes that the key mapping yields for the screen, which acts on them itself.
#define VYR_SCREEN_CODES(X) \
  X(LineUp, 23)             \
  X(LineDown, 24)           \
  X(Top, 25)                \
  X(Bottom, 26)             \
  X(PageUp, 27)             \
  X(PageDown, 28)           \
  X(ToggleCheck, 31)        \
  X(ChooseRadio, 32)        \
  X(FocusPrevious, 41)      \
  X(FocusNext, 42)          \
  X(DeleteForward, 52)      \
  X(DeleteBack, 53)         \
  X(TypeCharacter, 54)

namespace Screen {
// These codes have the same type as those of Message, and one value can come from either list, so
// the two lists must not share a number. The rows here lie between 23 and 54, in a gap that
// Message leaves between ShowWarnings, 17, and AfterProducts, 61. A new screen code fits into the
// free numbers of that stretch, such as 29 or 33.
enum : TypeMessageCode { VYR_SCREEN_CODES(VYR_ENUM_ROW) };
}  // namespace Screen

// A table for this list alone: a search in it finds a number used twice among the screen codes,
// but not one that a message code has as well. To find that, the entries have to be compared with
// those of kMessageNames.
inline constexpr NamedNumber kScreenNames[] = {VYR_SCREEN_CODES(VYR_NAME_ROW)};

// The code that activating a control or window posts.
constexpr TypeMessageCode onPanel(int panel) { return Message::PanelBase + panel; }
// The panel whose activation posted the code.
constexpr int panelOf(TypeMessageCode code) { return code - Message::PanelBase; }

// The first code of events private to window p: p * 10000 + 5000 + k.
constexpr TypeMessageCode privateCode(int panel, int k) { return panel * 10000 + 5000 + k; }

// The panels: every window and every control, window by window. A panel's id is its row of the
// panel table. A label that the tables place right after its control takes the control's id + 1
// and needs no name of its own, unless the flows reach it.
#define VYR_PRODUCT_PANELS(X)                                                                     \
  /* The main window. */                                                                          \
  X(MainWindow, 1)                                                                                \
  X(MainCloseButton, 2)                                                                           \
  X(MainHelpButton, 3)                                                                            \
  X(InstallText, 4)                                                                               \
  X(InstallButton, 5)                                                                             \
  X(CreateText, 6)                                                                                \
  X(CreateButton, 7)                                                                              \
  X(MainText, 8)                                                                                  \
  /* The media directory. */                                                                      \
  X(MediaWindow, 9)                                                                               \
  X(MediaDirectory, 10)                                                                           \
  X(MediaOkButton, 12)                                                                            \
  X(MediaCancelButton, 13)                                                                        \
  X(MediaText, 14)                                                                                \
  /* The product window: a box for each product, most with a Customize button after its label. */ \
  X(ProductWindow, 15)                                                                            \
  X(ClientBox, 16)                                                                                \
  X(ClientLabel, 17)                                                                              \
  X(ClientCustomize, 18)                                                                          \
  X(PersonalBox, 19)                                                                              \
  X(PersonalCustomize, 21)                                                                        \
  X(PersonalGatewayBox, 22)                                                                       \
  X(PersonalGatewayCustomize, 24)                                                                 \
  X(WorkgroupBox, 25)                                                                             \
  X(WorkgroupCustomize, 27)                                                                       \
  X(EnterpriseBox, 28)                                                                            \
  X(EnterpriseCustomize, 30)                                                                      \
  X(WarehouseBox, 31)                                                                             \
  X(WarehouseCustomize, 33)                                                                       \
  X(ConnectorBox, 34)                                                                             \
  X(ConnectorLabel, 35)                                                                           \
  X(LifeSciencesBox, 36)                                                                          \
  X(OracleLinkBox, 38)                                                                            \
  X(SybaseLinkBox, 40)                                                                            \
  X(InformixLinkBox, 42)                                                                          \
  X(TeradataLinkBox, 44)                                                                          \
  X(GatewayMultiBox, 46)                                                                          \
  X(GatewayMultiCustomize, 48)                                                                    \
  X(PartitionedBox, 49)                                                                           \
  X(PartitionedCustomize, 51)                                                                     \
  X(DataLinksBox, 52)                                                                             \
  X(DataLinksCustomize, 54)                                                                       \
  X(GovernorClientBox, 55)                                                                        \
  X(GovernorClientLabel, 56)                                                                      \
  X(GovernorAgentBox, 57)                                                                         \
  X(GovernorServerBox, 59)                                                                        \
  X(GovernorServerLabel, 60)                                                                      \
  X(SpatialClientBox, 61)                                                                         \
  X(SpatialClientCustomize, 63)                                                                   \
  X(SpatialServerBox, 64)                                                                         \
  X(SpatialServerCustomize, 66)                                                                   \
  X(OlapBox, 67)                                                                                  \
  X(OlapCustomize, 69)                                                                            \
  X(DevelopmentKitBox, 70)                                                                        \
  X(DevelopmentKitCustomize, 72)                                                                  \
  X(WarehouseAgentBox, 73)                                                                        \
  X(WarehouseAgentCustomize, 75)                                                                  \
  X(OthersText, 76)                                                                               \
  X(MessagesBox, 77)                                                                              \
  X(MessagesText, 78)                                                                             \
  X(MessagesCustomize, 79)                                                                        \
  X(DocumentationBox, 80)                                                                         \
  X(DocumentationText, 81)                                                                        \
  X(DocumentationCustomize, 82)                                                                   \
  X(ProductsOkButton, 83)                                                                         \
  X(ProductsCancelButton, 84)                                                                     \
  X(ProductsHelpButton, 85)                                                                       \
  X(ProductsText, 86)

// The component windows, the message and documentation windows, and the package controls that
// no window shows.
#define VYR_COMPONENT_PANELS(X)                                                \
  /* The client's component window, and the packages that every client has. */ \
  X(ClientWindow, 88)                                                          \
  X(ClientJdbcSupport, 89)                                                     \
  X(ClientJapaneseConverter, 91)                                               \
  X(ClientKoreanConverter, 93)                                                 \
  X(ClientDirectoryBox, 95)                                                    \
  X(ClientDirectoryLabel, 96)                                                  \
  X(ClientAdminConsole, 97)                                                    \
  X(ClientSelect, 99)                                                          \
  X(ClientCarrier, 105)                                                        \
  X(BaseFiles, 106)                                                            \
  X(SystemLinks, 107)                                                          \
  X(ClientRuntimeJava, 118)                                                    \
  /* The personal edition. */                                                  \
  X(PersonalWindow, 121)                                                       \
  X(PersonalJdbc, 122)                                                         \
  X(PersonalDirectory, 124)                                                    \
  X(PersonalJapaneseConverter, 126)                                            \
  X(PersonalSimplifiedChinese, 128)                                            \
  X(PersonalTraditionalChinese, 130)                                           \
  X(PersonalWebConsole, 134)                                                   \
  X(PersonalAdminConsole, 138)                                                 \
  X(PersonalSelect, 149)                                                       \
  X(PersonalCarrier, 170)                                                      \
  /* The personal edition with the gateway. */                                 \
  X(PersonalGatewayWindow, 173)                                                \
  X(PersonalGatewayJdbc, 174)                                                  \
  X(PersonalGatewayDirectory, 176)                                             \
  X(PersonalGatewayAdminConsole, 184)                                          \
  X(PersonalGatewaySelect, 195)                                                \
  X(GatewayComponent, 210)                                                     \
  X(PersonalGatewayCarrier, 212)                                               \
  /* The workgroup edition, and the packages that every server edition has. */ \
  X(WorkgroupWindow, 215)                                                      \
  X(WorkgroupJdbc, 216)                                                        \
  X(WorkgroupDirectory, 218)                                                   \
  X(WorkgroupJapaneseConverter, 220)                                           \
  X(WorkgroupKoreanConverter, 222)                                             \
  X(WorkgroupAdminConsole, 232)                                                \
  X(WorkgroupWebConsole, 234)                                                  \
  X(WorkgroupSelect, 243)                                                      \
  X(ServerRuntime, 256)                                                        \
  X(CopyServices, 261)                                                         \
  X(SampleFiles, 269)                                                          \
  X(AdminServerPackage, 271)                                                   \
  X(WorkgroupCarrier, 273)                                                     \
  /* The enterprise edition. */                                                \
  X(EnterpriseWindow, 276)                                                     \
  X(EnterpriseJdbc, 277)                                                       \
  X(EnterpriseDirectory, 279)                                                  \
  X(ControlServerComponent, 281)                                               \
  X(EnterpriseDfsClient, 283)                                                  \
  X(EnterpriseAdminConsole, 295)                                               \
  X(EnterpriseWebConsole, 297)                                                 \
  X(EnterpriseSelect, 306)                                                     \
  X(EnterpriseCarrier, 340)                                                    \
  /* The warehouse edition. */                                                 \
  X(WarehouseWindow, 343)                                                      \
  X(WarehouseJdbc, 344)                                                        \
  X(WarehouseTransforms, 354)                                                  \
  X(WarehouseControlDatabase, 356)                                             \
  X(WarehouseJoin, 358)                                                        \
  X(WarehouseWebConsole, 360)                                                  \
  X(WarehouseSelect, 375)                                                      \
  X(WarehouseCarrier, 382)                                                     \
  /* The gateway for many users. */                                            \
  X(GatewayMultiWindow, 385)                                                   \
  X(GatewayMultiJdbc, 386)                                                     \
  X(GatewayMultiDirectory, 388)                                                \
  X(GatewayMultiAdminConsole, 398)                                             \
  X(GatewayMultiSelect, 409)                                                   \
  X(GatewayMultiCarrier, 437)                                                  \
  /* The partitioned edition. */                                               \
  X(PartitionedWindow, 440)                                                    \
  X(PartitionedJdbc, 441)                                                      \
  X(PartitionedDirectory, 443)                                                 \
  X(PartitionedDfsClient, 445)                                                 \
  X(PartitionedAdminConsole, 457)                                              \
  X(PartitionedSelect, 468)                                                    \
  X(PartitionedCarrier, 504)                                                   \
  /* The data links, and the add-on products that have no window. */           \
  X(DataLinksWindow, 507)                                                      \
  X(DataLinksJdbc, 508)                                                        \
  X(DataLinksDfsClient, 510)                                                   \
  X(DataLinksAdminConsole, 516)                                                \
  X(DataLinksSelect, 527)                                                      \
  X(ConnectorPackage, 533)                                                     \
  X(LifeSciencesPackage, 535)                                                  \
  X(OracleLinkPackage, 537)                                                    \
  X(SybaseLinkPackage, 539)                                                    \
  X(InformixLinkPackage, 541)                                                  \
  X(TeradataLinkPackage, 543)                                                  \
  X(DataLinksCarrier, 559)                                                     \
  X(GovernorClient, 567)                                                       \
  X(GovernorAgentPackage, 570)                                                 \
  X(GovernorServerPackage, 573)                                                \
  X(GovernorPartnerKit, 576)                                                   \
  X(RoutineBuilder, 582)                                                       \
  X(WebConsole, 597)                                                           \
  X(AdminConsole, 614)                                                         \
  /* The spatial client. */                                                    \
  X(SpatialClientWindow, 616)                                                  \
  X(SpatialClientDirectory, 617)                                               \
  X(SpatialClientReference, 619)                                               \
  X(SpatialClientSelect, 625)                                                  \
  X(SpatialClientCarrier, 638)                                                 \
  /* The spatial server. */                                                    \
  X(SpatialServerWindow, 641)                                                  \
  X(SpatialServerMapViewer, 642)                                               \
  X(SpatialServerExtender, 644)                                                \
  X(SpatialServerSelect, 652)                                                  \
  X(SpatialServerCarrier, 659)                                                 \
  X(SpatialTools, 660)                                                         \
  X(SpatialReference, 662)                                                     \
  /* The analytics server. */                                                  \
  X(OlapWindow, 664)                                                           \
  X(OlapWorkbench, 665)                                                        \
  X(OlapSelect, 667)                                                           \
  /* The development kit. */                                                   \
  X(DevelopmentKitWindow, 677)                                                 \
  X(DevelopmentKitJdbc, 678)                                                   \
  X(DevelopmentKitDirectory, 680)                                              \
  X(DevelopmentKitPartnerKit, 682)                                             \
  X(SampleCode, 688)                                                           \
  X(DevelopmentKitAdminConsole, 690)                                           \
  X(DevelopmentKitSelect, 696)                                                 \
  X(DevelopmentKitCarrier, 709)                                                \
  /* The warehouse agent. */                                                   \
  X(WarehouseAgentWindow, 712)                                                 \
  X(WarehouseAgentOk, 713)                                                     \
  X(WarehouseAgentHelp, 714)                                                   \
  X(WarehouseAgentTransformers, 715)                                           \
  X(WarehouseAgentControlDatabase, 717)                                        \
  X(WarehouseAgent, 730)                                                       \
  /* The message catalogues, a box per language. */                            \
  X(MessagesWindow, 732)                                                       \
  X(FirstMessageCatalogue, 733)                                                \
  X(MessagesSelect, 799)                                                       \
  /* The documentation: the HTML documents, then the warehouse documents. */   \
  X(DocumentationWindow, 810)                                                  \
  X(EnglishHtml, 811)                                                          \
  X(FirstWarehouseDoc, 855)                                                    \
  X(DocumentationSelect, 883)                                                  \
  X(DocumentationOkButton, 886)

// A new row needs a number that is free in all the panel lists, not just in this one, because they
// end up in one enum. In the rings a radio button is followed by its label and then by its
// Customize button where it has one: 916, 917, 918. Comments between the rows must be block
// comments. The backslash joins the lines before comments are removed, so a comment of two slashes
// would swallow every row after it.
#define VYR_SETUP_PANELS(X)                                                                   \
  /* The warehouse agent's ports. */                                                          \
  X(AgentPortsWindow, 895)                                                                    \
  X(AgentDaemonName, 896)                                                                     \
  X(AgentDaemonPort, 898)                                                                     \
  X(LoggerName, 900)                                                                          \
  X(LoggerPort, 902)                                                                          \
  X(AgentPortsText, 904)                                                                      \
  X(AgentPortsDefaultButton, 905)                                                             \
  X(AgentPortsOkButton, 906)                                                                  \
  X(AgentPortsCancelButton, 907)                                                              \
  X(AgentPortsHelpButton, 908)                                                                \
  /* The set-up window: a heading, then three rings of radio buttons, each with its title. */ \
  X(SetupWindow, 910)                                                                         \
  X(SetupOkButton, 911)                                                                       \
  X(SetupCancelButton, 912)                                                                   \
  X(SetupHelpButton, 913)                                                                     \
  X(SetupHeading, 914)                                                                        \
  X(InstanceTitle, 915)                                                                       \
  X(CreateRadio, 916)                                                                         \
  X(CreateLabel, 917)                                                                         \
  X(OwnerCustomize, 918)                                                                      \
  X(UseRadio, 919)                                                                            \
  X(UseLabel, 920)                                                                            \
  X(ExistingCustomize, 921)                                                                   \
  X(NoInstanceRadio, 922)                                                                     \
  X(NoInstanceLabel, 923)                                                                     \
  X(AdminTitle, 924)                                                                          \
  X(AdminRadio, 925)                                                                          \
  X(AdminLabel, 926)                                                                          \
  X(AdminCustomize, 927)                                                                      \
  X(NoAdminRadio, 928)                                                                        \
  X(NoAdminLabel, 929)                                                                        \
  X(DataLinkTitle, 930)                                                                       \
  X(DataLinkRadio, 931)                                                                       \
  X(DataLinkLabel, 932)                                                                       \
  X(DataLinkCustomize, 933)                                                                   \
  X(NoDataLinkRadio, 934)                                                                     \
  X(NoDataLinkLabel, 935)

// The four account windows place their nine fields at the same distances from the window: the name
// at + 1, then one field every second number up to the repeated password at + 17, with a label's
// number between. The home is at + 13, so 936 + 13 = 949 for the owner, 970 + 13 = 983 for the
// administration server and 1026 + 13 = 1039 for the data links. The buttons keep no such rule: OK
// is at + 23 for the owner, + 24 for the administration server and + 21 for the fenced user.
#define VYR_ACCOUNT_PANELS(X)                                                   \
  /* The instance owner's window: its nine account fields, then its buttons. */ \
  X(OwnerWindow, 936)                                                           \
  X(OwnerName, 937)                                                             \
  X(OwnerUid, 939)                                                              \
  X(OwnerUidBySystem, 941)                                                      \
  X(OwnerGroup, 943)                                                            \
  X(OwnerGid, 945)                                                              \
  X(OwnerGidBySystem, 947)                                                      \
  X(OwnerHome, 949)                                                             \
  X(OwnerPassword, 951)                                                         \
  X(OwnerPasswordAgain, 953)                                                    \
  X(OwnerProtocolsText, 955)                                                    \
  X(OwnerProperties, 956)                                                       \
  X(OwnerDefaultButton, 958)                                                    \
  X(OwnerOkButton, 959)                                                         \
  X(OwnerCancelButton, 960)                                                     \
  X(OwnerHelpButton, 961)                                                       \
  /* The window of an existing instance. */                                     \
  X(ExistingWindow, 964)                                                        \
  X(ExistingName, 965)                                                          \
  X(ExistingOkButton, 967)                                                      \
  X(ExistingCancelButton, 968)                                                  \
  X(ExistingHelpButton, 969)                                                    \
  /* The administration server's window. */                                     \
  X(AdminWindow, 970)                                                           \
  X(AdminName, 971)                                                             \
  X(AdminUid, 973)                                                              \
  X(AdminUidBySystem, 975)                                                      \
  X(AdminGroup, 977)                                                            \
  X(AdminGid, 979)                                                              \
  X(AdminGidBySystem, 981)                                                      \
  X(AdminHome, 983)                                                             \
  X(AdminPassword, 985)                                                         \
  X(AdminPasswordAgain, 987)                                                    \
  X(AdminProtocolsText, 989)                                                    \
  X(AdminProperties, 990)                                                       \
  X(AdminDefaultButton, 992)                                                    \
  X(AdminOkButton, 994)                                                         \
  X(AdminCancelButton, 995)                                                     \
  X(AdminHelpButton, 996)                                                       \
  /* The fenced user's window. */                                               \
  X(FencedWindow, 999)                                                          \
  X(FencedName, 1000)                                                           \
  X(FencedUid, 1002)                                                            \
  X(FencedUidBySystem, 1004)                                                    \
  X(FencedGroup, 1006)                                                          \
  X(FencedGid, 1008)                                                            \
  X(FencedGidBySystem, 1010)                                                    \
  X(FencedHome, 1012)                                                           \
  X(FencedPassword, 1014)                                                       \
  X(FencedPasswordAgain, 1016)                                                  \
  X(FencedDefaultButton, 1019)                                                  \
  X(FencedOkButton, 1020)                                                       \
  X(FencedCancelButton, 1021)                                                   \
  X(FencedHelpButton, 1022)                                                     \
  /* The data-links instance's window. */                                       \
  X(DataLinkWindow, 1026)                                                       \
  X(DataLinkName, 1027)                                                         \
  X(DataLinkUid, 1029)                                                          \
  X(DataLinkUidBySystem, 1031)                                                  \
  X(DataLinkGroup, 1033)                                                        \
  X(DataLinkGid, 1035)                                                          \
  X(DataLinkGidBySystem, 1037)                                                  \
  X(DataLinkHome, 1039)                                                         \
  X(DataLinkPassword, 1041)                                                     \
  X(DataLinkPasswordAgain, 1043)                                                \
  X(DataLinkProtocolsText, 1045)                                                \
  X(DataLinkProperties, 1046)                                                   \
  X(DataLinkDefaultButton, 1048)                                                \
  X(DataLinkOkButton, 1049)                                                     \
  X(DataLinkCancelButton, 1050)                                                 \
  X(DataLinkHelpButton, 1051)

// A protocol takes four numbers: its box, the label, the Properties button at + 2 and the Found
// panel at + 3, as in 1071, 1073 and 1074. The two IPX/SPX windows are numbered alike throughout:
// the object name is at + 7, so 1149 + 7 = 1156 and 1168 + 7 = 1175. The TCP/IP windows are not:
// the administration server's has its buttons first and its service at + 4, the others have the
// service at + 1. An offset found in one window must be checked before it is used in another.
#define VYR_PROTOCOL_PANELS(X)                                                               \
  /* The instance's protocol window: the authentication ring, the protocols, two options. */ \
  X(InstanceProtocolWindow, 1054)                                                            \
  X(ServerAuthentication, 1055)                                                              \
  X(ClientAuthentication, 1057)                                                              \
  X(DcsAuthentication, 1059)                                                                 \
  X(DceAuthentication, 1061)                                                                 \
  X(ServerEncryptAuthentication, 1063)                                                       \
  X(DcsEncryptAuthentication, 1065)                                                          \
  X(DceServerEncryptAuthentication, 1067)                                                    \
  X(AuthenticationText, 1069)                                                                \
  X(ProtocolText, 1070)                                                                      \
  X(InstanceTcpBox, 1071)                                                                    \
  X(InstanceTcpProperties, 1073)                                                             \
  X(InstanceTcpFound, 1074)                                                                  \
  X(InstanceIpxBox, 1075)                                                                    \
  X(InstanceIpxProperties, 1077)                                                             \
  X(InstanceIpxFound, 1078)                                                                  \
  X(AutoStartBox, 1079)                                                                      \
  X(SampleBox, 1081)                                                                         \
  X(InstanceProtocolOkButton, 1083)                                                          \
  X(InstanceProtocolCancelButton, 1084)                                                      \
  X(InstanceProtocolHelpButton, 1085)                                                        \
  /* The administration server's protocol window. */                                         \
  X(AdminProtocolWindow, 1088)                                                               \
  X(AdminTcpBox, 1089)                                                                       \
  X(AdminTcpProperties, 1091)                                                                \
  X(AdminTcpFound, 1092)                                                                     \
  X(AdminIpxBox, 1093)                                                                       \
  X(AdminIpxProperties, 1095)                                                                \
  X(AdminIpxFound, 1096)                                                                     \
  X(AdminProtocolOkButton, 1097)                                                             \
  X(AdminProtocolCancelButton, 1098)                                                         \
  X(AdminProtocolHelpButton, 1099)                                                           \
  /* The data-links instance's protocol window. */                                           \
  X(DataLinkProtocolWindow, 1102)                                                            \
  X(DataLinkTcpBox, 1103)                                                                    \
  X(DataLinkTcpProperties, 1105)                                                             \
  X(DataLinkTcpFound, 1106)                                                                  \
  X(BackupDirectory, 1107)                                                                   \
  X(DataLinkProtocolOkButton, 1109)                                                          \
  X(DataLinkProtocolCancelButton, 1110)                                                      \
  X(DataLinkProtocolHelpButton, 1111)                                                        \
  /* The instance's TCP/IP details. */                                                       \
  X(InstanceTcpWindow, 1114)                                                                 \
  X(InstanceService, 1115)                                                                   \
  X(InstancePort, 1117)                                                                      \
  X(FcmPort, 1119)                                                                           \
  X(InstanceTcpDefaultButton, 1122)                                                          \
  X(InstanceTcpOkButton, 1123)                                                               \
  X(InstanceTcpCancelButton, 1124)                                                           \
  X(InstanceTcpHelpButton, 1125)                                                             \
  /* The administration server's TCP/IP details, which are fixed. */                         \
  X(AdminTcpWindow, 1127)                                                                    \
  X(AdminTcpOkButton, 1128)                                                                  \
  X(AdminTcpCancelButton, 1129)                                                              \
  X(AdminTcpHelpButton, 1130)                                                                \
  X(AdminService, 1131)                                                                      \
  X(AdminPort, 1133)                                                                         \
  X(AdminTcpDefaultButton, 1136)                                                             \
  /* The data-links instance's TCP/IP details. */                                            \
  X(DataLinkTcpWindow, 1138)                                                                 \
  X(DataLinkService, 1139)                                                                   \
  X(DataLinkPort, 1141)                                                                      \
  X(DataLinkTcpDefaultButton, 1144)                                                          \
  X(DataLinkTcpOkButton, 1145)                                                               \
  X(DataLinkTcpCancelButton, 1146)                                                           \
  X(DataLinkTcpHelpButton, 1147)                                                             \
  /* The instance's IPX/SPX details. */                                                      \
  X(InstanceIpxWindow, 1149)                                                                 \
  X(InstanceSocket, 1150)                                                                    \
  X(InstanceRegisterBox, 1152)                                                               \
  X(InstanceFileServer, 1154)                                                                \
  X(InstanceObjectName, 1156)                                                                \
  X(InstanceIpxUser, 1158)                                                                   \
  X(InstanceIpxPassword, 1160)                                                               \
  X(InstanceIpxDefaultButton, 1163)                                                          \
  X(InstanceIpxOkButton, 1164)                                                               \
  X(InstanceIpxCancelButton, 1165)                                                           \
  X(InstanceIpxHelpButton, 1166)                                                             \
  /* The administration server's IPX/SPX details. */                                         \
  X(AdminIpxWindow, 1168)                                                                    \
  X(AdminSocket, 1169)                                                                       \
  X(AdminRegisterBox, 1171)                                                                  \
  X(AdminFileServer, 1173)                                                                   \
  X(AdminObjectName, 1175)                                                                   \
  X(AdminIpxUser, 1177)                                                                      \
  X(AdminIpxPassword, 1179)                                                                  \
  X(AdminIpxDefaultButton, 1182)                                                             \
  X(AdminIpxOkButton, 1183)                                                                  \
  X(AdminIpxCancelButton, 1184)                                                              \
  X(AdminIpxHelpButton, 1185)                                                                \
  /* The data-links instance's file system links, which only the response file sets. */      \
  X(DfsServerChosen, 1190)                                                                   \
  X(DfsClientChosen, 1192)                                                                   \
  X(DfsServerService, 1199)                                                                  \
  X(DfsServerPort, 1201)                                                                     \
  X(DfsClientService, 1209)                                                                  \
  X(DfsClientPort, 1211)                                                                     \
  X(DfsClientAlias, 1213)                                                                    \
  X(DfsClientServer, 1215)

// The seven choice windows share one layout: Yes at + 1, No at + 3, OK, Cancel and Help at + 5, +
// 6 and + 7. Where a second window with the details follows, it is at + 9: 1222 leads to 1231,
// 1239 to 1248 and 1340 to 1349. The OLAP choice, 1301, has no named window of that kind, so 1301
// + 9 must not be taken for one. ReuseWindow is a question with buttons of its own and does not
// follow the layout.
#define VYR_FEATURE_PANELS(X)                                                          \
  /* The control database: a choice window with Yes and No, then its detail window. */ \
  X(ControlDbChoice, 1222)                                                             \
  X(ControlDbYes, 1223)                                                                \
  X(ControlDbNo, 1225)                                                                 \
  X(ControlDbOkButton, 1227)                                                           \
  X(ControlDbCancelButton, 1228)                                                       \
  X(ControlDbHelpButton, 1229)                                                         \
  X(ControlDbDetail, 1231)                                                             \
  X(ControlDbName, 1232)                                                               \
  X(ControlDbDefaultButton, 1235)                                                      \
  X(ControlDbDetailOkButton, 1236)                                                     \
  X(ControlDbDetailCancelButton, 1237)                                                 \
  X(ControlDbDetailHelpButton, 1238)                                                   \
  /* The warehouse agent. */                                                           \
  X(AgentChoice, 1239)                                                                 \
  X(AgentYes, 1240)                                                                    \
  X(AgentNo, 1242)                                                                     \
  X(AgentOkButton, 1244)                                                               \
  X(AgentCancelButton, 1245)                                                           \
  X(AgentHelpButton, 1246)                                                             \
  X(AgentDetail, 1248)                                                                 \
  X(AgentCodePage, 1249)                                                               \
  X(AgentDefaultButton, 1252)                                                          \
  X(AgentDetailOkButton, 1253)                                                         \
  X(AgentDetailCancelButton, 1254)                                                     \
  X(AgentDetailHelpButton, 1255)                                                       \
  /* The warehouse's target database. */                                               \
  X(TargetChoice, 1256)                                                                \
  X(TargetYes, 1257)                                                                   \
  X(TargetNo, 1259)                                                                    \
  X(TargetOkButton, 1261)                                                              \
  X(TargetCancelButton, 1262)                                                          \
  X(TargetHelpButton, 1263)                                                            \
  X(TargetDetail, 1265)                                                                \
  X(TargetHost, 1266)                                                                  \
  X(TargetNode, 1268)                                                                  \
  X(TargetService, 1270)                                                               \
  X(TargetDatabase, 1272)                                                              \
  X(TargetDetailOkButton, 1274)                                                        \
  X(TargetDetailCancelButton, 1275)                                                    \
  X(TargetDetailHelpButton, 1276)                                                      \
  X(FederatedSetup, 1278)                                                              \
  /* The Oracle link. */                                                               \
  X(OracleChoice, 1286)                                                                \
  X(OracleYes, 1287)                                                                   \
  X(OracleNo, 1289)                                                                    \
  X(OracleOkButton, 1291)                                                              \
  X(OracleCancelButton, 1292)                                                          \
  X(OracleHelpButton, 1293)                                                            \
  X(OracleDetail, 1295)                                                                \
  X(OracleHome, 1296)                                                                  \
  X(OracleDetailOkButton, 1298)                                                        \
  X(OracleDetailCancelButton, 1299)                                                    \
  X(OracleDetailHelpButton, 1300)                                                      \
  /* The OLAP set-up. */                                                               \
  X(OlapChoice, 1301)                                                                  \
  X(OlapYes, 1302)                                                                     \
  X(OlapNo, 1304)                                                                      \
  X(OlapOkButton, 1306)                                                                \
  X(OlapCancelButton, 1307)                                                            \
  X(OlapHelpButton, 1308)                                                              \
  /* The governor agent and its service. */                                            \
  X(GovernorAgentChoice, 1320)                                                         \
  X(GovernorAgentYes, 1321)                                                            \
  X(GovernorAgentNo, 1323)                                                             \
  X(GovernorAgentOkButton, 1325)                                                       \
  X(GovernorAgentCancelButton, 1326)                                                   \
  X(GovernorAgentHelpButton, 1327)                                                     \
  X(GovernorServiceWindow, 1329)                                                       \
  X(GovernorServiceName, 1330)                                                         \
  X(GovernorServicePort, 1332)                                                         \
  X(GovernorServiceDefaultButton, 1335)                                                \
  X(GovernorServiceOkButton, 1336)                                                     \
  X(GovernorServiceCancelButton, 1337)                                                 \
  X(GovernorServiceHelpButton, 1338)                                                   \
  X(GovernorServiceText, 1339)                                                         \
  /* The governor server and its database. */                                          \
  X(GovernorServerChoice, 1340)                                                        \
  X(GovernorServerYes, 1341)                                                           \
  X(GovernorServerNo, 1343)                                                            \
  X(GovernorServerOkButton, 1345)                                                      \
  X(GovernorServerCancelButton, 1346)                                                  \
  X(GovernorServerHelpButton, 1347)                                                    \
  X(GovernorDatabaseWindow, 1349)                                                      \
  X(GovernorUser, 1350)                                                                \
  X(GovernorDatabase, 1352)                                                            \
  X(GovernorNodeGroup, 1354)                                                           \
  X(GovernorNodeNumber, 1356)                                                          \
  X(GovernorTableSpace, 1358)                                                          \
  X(GovernorPath, 1360)                                                                \
  X(GovernorResultSpace, 1362)                                                         \
  X(GovernorContainer, 1365)                                                           \
  X(GovernorDatabaseOkButton, 1367)                                                    \
  X(GovernorDatabaseCancelButton, 1368)                                                \
  X(GovernorDatabaseHelpButton, 1369)                                                  \
  /* The question whether to reuse the governor's database. */                         \
  X(ReuseWindow, 1371)                                                                 \
  X(ReuseYesButton, 1372)                                                              \
  X(ReuseNoButton, 1373)                                                               \
  X(ReuseHelpButton, 1374)                                                             \
  X(ReuseText, 1375)

// These rows mark where runs of fields begin; the fields between have no names. The runs keep step
// with the parameter tasks of VYR_TASKS, 624 apart: 1376 and 2000, 1494 and 2118, 1511 and 2135,
// 1609 and 2233. The length of a run follows from that as well: the instance's configuration has
// the tasks 2000 to 2070, which is 71, and 1376 + 71 = 1447 is where its registry variables begin.
// A parameter put into the middle of a run moves every later number, in both lists.
#define VYR_VALUE_PANELS(X)                                                      \
  /* The first input field of each list of parameters and registry variables. */ \
  X(FirstInstanceConfigValue, 1376)                                              \
  X(FirstInstanceRegistryValue, 1447)                                            \
  X(FirstAdminConfigValue, 1494)                                                 \
  X(FirstAdminRegistryValue, 1506)                                               \
  X(FirstDataLinkConfigValue, 1511)                                              \
  X(FirstDataLinkRegistryValue, 1569)                                            \
  X(ResponseBackupDirectory, 1601)                                               \
  X(DataLinkTxmgPort, 1608)                                                      \
  X(FirstGlobalRegistryValue, 1609)

// The numbers 1666 to 1698 are all named here, without the gaps that unnamed labels leave in other
// lists. LogText holds the highest number of all panels and so determines kLastPanel; a row added
// behind it raises that constant. ConfirmWindow and ExecuteWindow also occur inside message codes,
// which are built from 1676 and 1684, so those two cannot be renumbered by a change to this list
// alone.
#define VYR_MESSAGE_PANELS(X)                       \
  /* The message windows. */                        \
  X(HelpWindow, 1666)                               \
  X(HelpText, 1667)                                 \
  X(HelpOk, 1668)                                   \
  X(HelpOnHelpButton, 1669)                         \
  X(HelpOnHelp, 1670)                               \
  X(HelpOnHelpText, 1671)                           \
  X(HelpOnHelpOk, 1672)                             \
  X(InfoWindow, 1673)                               \
  X(InfoOk, 1674)                                   \
  X(InfoText, 1675)                                 \
  X(ConfirmWindow, 1676)                            \
  X(ConfirmOk, 1677)                                \
  X(ConfirmCancel, 1678)                            \
  X(ConfirmText, 1679)                              \
  X(YesNoWindow, 1680)                              \
  X(YesNoYes, 1681)                                 \
  X(YesNoNo, 1682)                                  \
  X(YesNoText, 1683)                                \
  X(ExecuteWindow, 1684)                            \
  X(ExecuteCancel, 1685)                            \
  X(ExecuteText, 1686)                              \
  X(WaitWindow, 1687)                               \
  X(WaitText, 1688)                                 \
  /* The summary, the status report and the log. */ \
  X(SummaryWindow, 1689)                            \
  X(SummaryContinueButton, 1690)                    \
  X(SummaryText, 1691)                              \
  X(StatusWindow, 1692)                             \
  X(StatusOkButton, 1693)                           \
  X(StatusText, 1694)                               \
  X(ViewLogButton, 1695)                            \
  X(LogWindow, 1696)                                \
  X(LogOkButton, 1697)                              \
  X(LogText, 1698)

// The set-up window and the windows it leads to, then every panel.
#define VYR_INSTANCE_PANELS(X) \
  VYR_SETUP_PANELS(X) VYR_ACCOUNT_PANELS(X) VYR_PROTOCOL_PANELS(X) VYR_FEATURE_PANELS(X)
// X is handed down as a parameter, so one expansion runs the same row macro over every list, and
// the enum, the plain numbers and the name table stay alike. A new list of panels has to be
// entered here or in VYR_INSTANCE_PANELS; otherwise its names exist nowhere, though the macro
// itself compiles. The order of the lists has no effect on the values.
#define VYR_PANELS(X)   \
  VYR_PRODUCT_PANELS(X) \
  VYR_COMPONENT_PANELS(X) VYR_INSTANCE_PANELS(X) VYR_VALUE_PANELS(X) VYR_MESSAGE_PANELS(X)

// A scoped enum with a fixed type. Scoped means that an id does not turn into an integer or into a
// task id by itself, which keeps the overloads on panels and tasks apart. Fixed means that any
// int32_t is a valid value, also one without a name: the label next to MediaDirectory, 10, is 11
// and has no row. A switch over the enumerators therefore does not cover every panel. The named
// panels begin at 1, which leaves 0 free for None.
enum class TypePanelID : int32_t { None = 0, VYR_PANELS(VYR_ENUM_ROW) };

// The position of an entry is not its panel id, because unnamed labels leave gaps. The panels 1 to
// 10 are at the indexes 0 to 9, but index 10 holds MediaOkButton, whose id is 12. To find a name,
// search by number, and expect no result for an unnamed label.
inline constexpr NamedNumber kPanelNames[] = {VYR_PANELS(VYR_NAME_ROW)};

// The highest number of a list.
template <size_t n>
constexpr int32_t highestOf(const NamedNumber (&list)[n]) {
  // Starts from the first entry and not from zero, so that a list of negative numbers gives its
  // own highest: with zero, kErrorNames would yield 0, which is no error code. Reading list[0]
  // needs no check for an empty list, as the parameter is a reference to an array and C++ has no
  // arrays of length zero.
  int32_t highest = list[0].number;
  // Looks at every entry, because the last one need not be the highest: kTaskNames ends with the
  // package tasks, the last of them 192, while its highest number is 2289. The first entry is
  // compared with itself, which changes nothing, and equal numbers leave the value as it is.
  for (const NamedNumber& entry : list) highest = entry.number > highest ? entry.number : highest;
  // For kPanelNames this is 1698, from the row of LogText. Only named rows count: if an unnamed
  // label were placed behind the last named panel, as number 1699, the result would remain 1698
  // and kLastPanel would leave that label out.
  return highest;
}

// The last named panel; the panel table ends after it.
inline constexpr int32_t kLastPanel = highestOf(kPanelNames);

// The same panels as plain numbers, for the declarations of the windows and the menu flow, which
// count from them.
namespace Panel {
// The same rows as in TypePanelID, but unscoped, so that the names can be used in sums and passed
// where an int is wanted: onPanel(Panel::MainCloseButton) is 5000 + 2 = 5002. With the scoped id
// the same call needs toInt first. In the other direction nothing converts by itself: a function
// that takes a TypePanelID needs panelId(Panel::MainCloseButton). There is no None here.
enum : int32_t { VYR_PANELS(VYR_ENUM_ROW) };
}  // namespace Panel

// Turns a computed number into an id without checking it. The result is well defined for any
// int32_t, because the enum has a fixed type, but it need not be a panel: 0 gives None, and a
// number above kLastPanel gives an id behind the end of the panel table. Whoever computes the
// number has to keep it in range before the id is used to find a row.
constexpr TypePanelID panelId(int id) { return static_cast<TypePanelID>(id); }
// The way back from an id to a number, for sums and table rows. It shares its name with the
// function for task ids, and the argument's type selects between them. The result no longer tells
// which kind it was: OwnerGroup is 943 as a panel and 1001 as a task, and both come out as plain
// int.
constexpr int toInt(TypePanelID id) { return static_cast<int>(id); }

// The tasks of the install plan. The install task of a package is TypeTaskID::NamePackage, for
// the package Package::Name (VYR_PACKAGES below).
#define VYR_TASKS(X)               \
  X(LastPackage, 227)              \
  X(OwnerUser, 1000)               \
  X(OwnerGroup, 1001)              \
  X(OwnerHome, 1002)               \
  X(OwnerPassword, 1003)           \
  X(AutoStart, 1004)               \
  X(SampleDatabase, 1005)          \
  X(ControlDatabase, 1006)         \
  X(AgentCodePage, 1007)           \
  X(AgentLang, 1008)               \
  X(AgentLcAll, 1009)              \
  X(AgentInstance, 1010)           \
  X(CatalogTargetNode, 1011)       \
  X(CatalogTargetDatabase, 1012)   \
  X(FederatedSetup, 1013)          \
  X(OracleSetup, 1014)             \
  X(OracleHome, 1015)              \
  X(OracleLink, 1016)              \
  X(OlapSetup, 1017)               \
  X(GovernorAgent, 1018)           \
  X(GovernorServerUse, 1019)       \
  X(GovernorSetupUse, 1020)        \
  X(GovernorServerSingle, 1021)    \
  X(GovernorSetupSingle, 1022)     \
  X(GovernorServerNew, 1023)       \
  X(InstanceRestart, 1024)         \
  X(AdminUser, 1025)               \
  X(AdminGroup, 1026)              \
  X(AdminHome, 1027)               \
  X(AdminPassword, 1028)           \
  X(FencedUser, 1029)              \
  X(FencedGroup, 1030)             \
  X(FencedHome, 1031)              \
  X(FencedPassword, 1032)          \
  X(DataLinkUser, 1033)            \
  X(DataLinkGroup, 1034)           \
  X(DataLinkHome, 1035)            \
  X(DataLinkPassword, 1036)        \
  X(AgentUser, 1037)               \
  X(AgentGroup, 1038)              \
  X(AgentHome, 1039)               \
  X(AgentPassword, 1040)           \
  X(InstanceService, 1041)         \
  X(FcmService, 1042)              \
  X(DataLinkService, 1043)         \
  X(AgentService, 1044)            \
  X(InstanceIpxRegister, 1045)     \
  X(AdminIpxRegister, 1046)        \
  X(CreateInstance, 1047)          \
  X(CreateAdminServer, 1048)       \
  X(StartAdminServer, 1049)        \
  X(CreateDataLink, 1050)          \
  X(DfsServerService, 1051)        \
  X(DfsServerConfig, 1052)         \
  X(DfsClientService, 1053)        \
  X(DfsClientConfig, 1054)         \
  X(DataLinkSetup, 1055)           \
  X(DataLinkStart, 1056)           \
  X(InstanceTcpConfig, 1057)       \
  X(InstanceIpxConfig, 1058)       \
  X(AdminIpxConfig, 1059)          \
  X(SystemLinks, 1060)             \
  X(PrintNotice, 1061)             \
  X(FirstHtmlDoc, 1062)            \
  X(DutchHtmlDoc, 1083)            \
  X(FirstWarehouseDoc, 1084)       \
  X(LastWarehouseDoc, 1097)        \
  X(AgentDaemonService, 1098)      \
  X(AgentLoggerService, 1099)      \
  X(FirstInstanceParameter, 2000)  \
  X(LastInstanceConfig, 2070)      \
  X(InstanceForceTruncation, 2104) \
  X(LastInstanceParameter, 2117)   \
  X(FirstAdminParameter, 2118)     \
  X(LastAdminConfig, 2129)         \
  X(LastAdminParameter, 2134)      \
  X(FirstDataLinkParameter, 2135)  \
  X(LastDataLinkConfig, 2192)      \
  X(LastDataLinkParameter, 2232)   \
  X(FirstGlobalParameter, 2233)    \
  X(LastGlobalParameter, 2289)

// Package rows have three parts, so they need row macros of their own; a macro with two parameters
// would not accept them. The ## joins the suffix to the name, which makes X(Client, 1, 100) into
// ClientPackage = (100). The suffix is needed because both lists go into TypeTaskID and share
// names: OracleLink is a task with the number 1016 and a package with the task 132, and without
// the suffix the enum would declare OracleLink twice. The package code is ignored here.
#define VYR_PACKAGE_TASK_ENUM_ROW(name, code, task) name##Package = (task),
// Builds the same name as the enum row, but as text: #name gives "Client", and the compiler joins
// it to the literal "Package" next to it, so the entry reads {"ClientPackage", (100)}. The suffix
// is spelled in both macros, and a change to one has to be made in the other, or the table would
// show names that the enum does not have.
#define VYR_PACKAGE_TASK_NAME_ROW(name, code, task) {#name "Package", (task)},
// Takes the package code and ignores the task. The name needs no suffix, since these enumerators
// go into the namespace Package and meet no task there: X(Client, 1, 100) becomes Client = (1),
// read as Package::Client.
#define VYR_PACKAGE_CODE_ENUM_ROW(name, code, task) name = (code),
// The entry for the package code: X(Client, 1, 100) becomes {"Client", (1)}. Together the four
// macros draw two enums and two tables from one row, so a package gets its code and its task in
// the same place and cannot have one without the other.
#define VYR_PACKAGE_CODE_NAME_ROW(name, code, task) {#name, (code)},

// The packages, X(name, package code, install task), in no particular order: the package table
// gives the order. The message catalogues and the documents follow, one package and one task per
// language, counted from their first.
#define VYR_PACKAGES(X)                   \
  X(Client, 1, 100)                       \
  X(JdbcSupport, 2, 106)                  \
  X(JavaRuntime, 3, 107)                  \
  X(ServerRuntime, 4, 108)                \
  X(Personal, 5, 109)                     \
  X(PersonalGateway, 6, 110)              \
  X(Gateway, 7, 111)                      \
  X(Workgroup, 8, 112)                    \
  X(Enterprise, 9, 113)                   \
  X(Warehouse, 10, 114)                   \
  X(CopyServices, 11, 115)                \
  X(AdminConsole, 12, 116)                \
  X(ControlServer, 13, 117)               \
  X(DfsClient, 14, 118)                   \
  X(GatewayMulti, 15, 119)                \
  X(Partitioned, 16, 120)                 \
  X(AdminServer, 17, 121)                 \
  X(DataLinks, 18, 122)                   \
  X(GovernorClient, 19, 124)              \
  X(GovernorServer, 20, 125)              \
  X(GovernorAgent, 21, 126)               \
  X(BaseFiles, 22, 101)                   \
  X(JapaneseConverter, 23, 102)           \
  X(KoreanConverter, 24, 103)             \
  X(SimplifiedChineseConverter, 25, 104)  \
  X(TraditionalChineseConverter, 26, 105) \
  X(WarehouseControlDatabase, 27, 127)    \
  X(WarehouseAgent, 28, 151)              \
  X(Join, 29, 128)                        \
  X(Connector, 30, 129)                   \
  X(LifeSciences, 31, 130)                \
  X(OracleLink, 32, 132)                  \
  X(SybaseLink, 33, 133)                  \
  X(InformixLink, 34, 134)                \
  X(TeradataLink, 35, 135)                \
  X(WebConsole, 36, 136)                  \
  X(FirstSteps, 37, 137)                  \
  X(DirectorySupport, 38, 138)            \
  X(WarehouseTransformers, 39, 152)       \
  X(SpatialServer, 43, 142)               \
  X(DevelopmentKit, 50, 147)              \
  X(SampleCode, 51, 148)                  \
  X(PartnerKit, 52, 149)                  \
  X(RoutineBuilder, 53, 150)              \
  X(SpatialClient, 54, 153)               \
  X(MapViewer, 55, 154)                   \
  X(SpatialExtender, 56, 155)             \
  X(SpatialTools, 57, 156)                \
  X(SpatialReference, 58, 157)            \
  X(Olap, 59, 158)                        \
  X(FirstMessageCatalogue, 60, 159)       \
  X(FirstDocument, 93, 192)

// Numbers stand here for whole runs, and many tasks in them have no name. The documents show how
// the runs belong together: their package tasks go from 192 to LastPackage, 227, which is 36. The
// HTML documents, 1062 to 1083, are 22, the warehouse documents, 1084 to 1097, are 14, and
// together these are 36 again. A document that is added lengthens both runs and moves the numbers
// that follow, so the names for the first and last of a run have to be adjusted with them.
enum class TypeTaskID : int32_t {
  // The value of an id that names no task; TypeTaskID{} yields it as well. The named tasks begin
  // at 100, so zero cannot be taken for one. As it is no row of a list, kTaskNames has no entry
  // for it.
  None = 0,
  // The two lists can stand one after the other because each row brings its own comma.
  // FirstPackage has to come after them: an enumerator may only refer to one that is declared
  // already, and ClientPackage is made by the second list. FirstPackage is a second name for the
  // value 100. Since it is not a row, the table does not contain 100 twice, and a search for equal
  // numbers does not report it.
  VYR_TASKS(VYR_ENUM_ROW)                  //
  VYR_PACKAGES(VYR_PACKAGE_TASK_ENUM_ROW)  //
  FirstPackage = ClientPackage,            // the first row of the plan
};

// Holds both lists in the order in which they are written, so the numbers are not sorted: it
// begins with LastPackage, 227, goes on to 2289 and then starts again at 100 with ClientPackage. A
// binary search would fail on it. Having both lists in one table is what lets a search find a
// package task that has the number of another task, which two separate tables would hide.
inline constexpr NamedNumber kTaskNames[] = {VYR_TASKS(VYR_NAME_ROW)
                                                 VYR_PACKAGES(VYR_PACKAGE_TASK_NAME_ROW)};

// Reaches the tasks that have no name, by counting from the first of a run: taskId(192 + 35) is
// the last document package, 227, the same value as TypeTaskID::LastPackage. Nothing is checked,
// so a count that goes too far gives the id of whatever follows. One step behind DutchHtmlDoc,
// 1083, is already FirstWarehouseDoc, 1084.
constexpr TypeTaskID taskId(int id) { return static_cast<TypeTaskID>(id); }
// Needed before counting or comparing with a plain number, as a scoped enum does not convert by
// itself. The length of a run takes two calls: toInt(LastInstanceConfig) -
// toInt(FirstInstanceParameter) + 1 is 2070 - 2000 + 1 = 71. The + 1 belongs there because the
// last one is included.
constexpr int toInt(TypeTaskID id) { return static_cast<int>(id); }

// The groups of tasks that fail and are undone together.
#define VYR_TASK_GROUPS(X)   \
  X(Packages, 100)           \
  X(Documentation, 101)      \
  X(Instance, 1000)          \
  X(InstanceAccounts, 1001)  \
  X(AdminServer, 1002)       \
  X(AdminAccounts, 1003)     \
  X(DataLink, 1004)          \
  X(DataLinkAccounts, 1005)  \
  X(AgentAccount, 1006)      \
  X(WarehouseServices, 1007) \
  X(GlobalRegistry, 2000)

// The numbers overlap with those of the tasks: Instance is 1000, as is the task OwnerUser, and
// Packages is 100, as is ClientPackage. Because both enums are scoped, the compiler refuses to
// compare a group with a task or to pass one for the other. That protection ends once either is
// cast to an integer.
enum class TypeTaskGroup : int32_t {
  // The value for no group, and also what TypeTaskGroup{} gives. It is outside the list and
  // therefore absent from kTaskGroupNames.
  None = 0,
  // The groups of accounts are separate from the groups of the things that use them: Instance is
  // 1000 and InstanceAccounts 1001, AdminServer is 1002 and AdminAccounts 1003, DataLink is 1004
  // and DataLinkAccounts 1005. AgentAccount, 1006, has no such partner in front of it, so the even
  // and odd numbers cannot be used as a general rule for telling the two kinds apart.
  VYR_TASK_GROUPS(VYR_ENUM_ROW)  //
};

// Gives a group its name as text. The numbers are far apart, from 101 to 1000 and from 1007 to
// 2000, so a group's number is of no use as an index into this table; an entry has to be searched
// for.
inline constexpr NamedNumber kTaskGroupNames[] = {VYR_TASK_GROUPS(VYR_NAME_ROW)};

// A task's status: what the next run does with it, or how it ended.
#define VYR_STATUSES(X) \
  X(Cancelled, -2)      \
  X(Failed, -1)         \
  X(Unchanged, 0)       \
  X(Done, 1)            \
  X(ToAdd, 2)           \
  X(ToRemoveOther, 3)   \
  X(ToRemove, 4)        \
  X(Query, 8)           \
  X(CheckMedia, 9)      \
  X(ToCleanUp, 10)      \
  X(Initial, 11)        \
  X(CleanedUp, 12)

using TypeStatus = int32_t;
namespace Status {
// Negative values are runs that ended badly, and zero is Unchanged, so a status that was
// value-initialised asks for nothing. The values above zero mix both uses: ToAdd, 2, is still to
// be done, while Done, 1, and CleanedUp, 12, are results. A test such as "greater than zero"
// therefore tells neither success nor pending work; compare with the single names. TypeStatus is a
// plain integer, so the compiler does not object when a code of another list, such as
// ErrorCode::Ended, also -1, is stored in it.
enum : TypeStatus { VYR_STATUSES(VYR_ENUM_ROW) };
}  // namespace Status

// Includes the negative states, so it begins with {"Cancelled", (-2)}. With that start, and with
// the numbers 5 to 7 unused, an entry's index differs from its status: Unchanged, 0, is at index
// 2. Look entries up by their number.
inline constexpr NamedNumber kStatusNames[] = {VYR_STATUSES(VYR_NAME_ROW)};

using TypeSeverity = int32_t;
namespace Severity {
// The numbers do not rise or fall with the weight of a failure: Critical is -1 and lies between
// Moderate, -2, and Ignore, 0. Comparing with < or > would put Moderate at one end, so test for
// equality. A value-initialised severity is Ignore, which means that a critical or moderate one
// has to be set expressly. These three are written by hand and have no table of names.
enum : TypeSeverity { Critical = -1, Moderate = -2, Ignore = 0 };
}  // namespace Severity

using TypeStyle = int32_t;
namespace Style {
// Written directly and not as a list, so there is no table in which a style used twice could be
// found; check a new number against these lines. TypeStyle is a plain int32_t, and a table may
// hold a number that is none of these without an error from the compiler. The values are ordinary
// numbers and not bits: Input | Group would be 50 | 90 = 122, which is no style.
enum : TypeStyle {
  None = 0,
  MainWindow = 10,
  Dialog = 20,
  Button = 30,
  CheckBox = 40,
  Input = 50,
  // A value of its own and not a flag added to Input. Code that compares a style with Input alone
  // does not match this one, so a rule meant for both kinds of field has to name both. The tens
  // digit would not be a reliable test either, if a later style were put between 50 and 60.
  HiddenInput = 55,
  Radio = 60,
  Text = 70,
  Scroll = 80,
  Group = 90,
};
}  // namespace Style

// The command templates; an undo command is the negative of its command where it has one.
#define VYR_COMMAND_CODES(X)  \
  X(True, 1)                  \
  X(PackageAdd, 101)          \
  X(PackageQuery, 102)        \
  X(MediaCheck, 103)          \
  X(HtmlInstall, 104)         \
  X(Links, 106)               \
  X(PrintNotice, 107)         \
  X(LibraryLink, 108)         \
  X(PackageRemove, -101)      \
  X(HtmlRemove, -104)         \
  X(LinksRemove, -106)        \
  X(CreateInstance, 1001)     \
  X(MakeHome, 1002)           \
  X(RestartInstance, 1003)    \
  X(StopInstance, 1004)       \
  X(DropInstance, 1005)       \
  X(InstanceTcp, 1006)        \
  X(InstanceIpx, 1007)        \
  X(CreateAdmin, 1008)        \
  X(StartAdmin, 1009)         \
  X(StopAdmin, 1010)          \
  X(DropAdmin, 1011)          \
  X(AdminIpx, 1012)           \
  X(CreateDataLink, 1013)     \
  X(DataLinkSetup, 1014)      \
  X(DataLinkStart, 1015)      \
  X(DataLinkStop, 1016)       \
  X(DropDataLink, 1017)       \
  X(DfsServer, 1018)          \
  X(DfsClient, 1019)          \
  X(ControlDatabase, 1020)    \
  X(DropDatabase, 1021)       \
  X(ProfileUpdateSet, 1022)   \
  X(ProfileUpdate, 1023)      \
  X(CatalogNode, 1024)        \
  X(UncatalogNode, 1025)      \
  X(CatalogDatabase, 1026)    \
  X(UncatalogDatabase, 1027)  \
  X(OracleLink, 1028)         \
  X(OlapSetup, 1029)          \
  X(GovernorAgent, 1030)      \
  X(GovernorDrop, 1031)       \
  X(GovernorServerUse, 1032)  \
  X(GovernorSetupUse, 1033)   \
  X(GovernorDropUse, 1034)    \
  X(GovernorSetup, 1035)      \
  X(GovernorServer, 1036)     \
  X(GovernorDropServer, 1037) \
  X(SampleDatabase, 1038)     \
  X(AutoStart, 1039)          \
  X(IpxRegister, 1040)        \
  X(IpxDeregister, 1041)      \
  X(InstanceRegistry, 2001)   \
  X(GlobalRegistry, 2002)     \
  X(InstanceConfig, 2003)     \
  X(AdminConfig, 2004)

// The commands that are undone by their own negative are PackageAdd, HtmlInstall and Links: 101
// and -101, 104 and -104, 106 and -106. Others have an undo command with a positive number of its
// own, such as CreateInstance, 1001, and DropInstance, 1005, or CatalogNode, 1024, and
// UncatalogNode, 1025. Negating a code is therefore right for those three and gives a number
// without a name for the rest. As the enum is scoped, negating also takes a cast to an integer and
// back.
enum class TypeCommandCode : int32_t {
  // Zero is its own negative, so the rule for undo commands turns None into None. It differs from
  // True, 1, which is a command with a row in the list, whereas None has no entry in
  // kCommandNames.
  None = 0,
  // The fixed type of the enum is signed, which the negative rows need: PackageRemove becomes
  // PackageRemove = (-101). Some of the numbers occur among the internal operations too, where 101
  // is CreateInstanceGroup and here PackageAdd. Those are plain integers of type TypeMetaCode, so
  // the scoped type on this side is what stops one from being used for the other unnoticed.
  VYR_COMMAND_CODES(VYR_ENUM_ROW)  //
};

// Contains the undo commands as rows of their own, after the command numbers from 101 to 108, so
// the numbers go up, drop to -101 and rise again from 1001. A number and its negative are
// different entries; a lookup must not strip the sign, or PackageRemove would come out as
// PackageAdd.
inline constexpr NamedNumber kCommandNames[] = {VYR_COMMAND_CODES(VYR_NAME_ROW)};

using TypeMetaCode = int32_t;
using TypePackageCode = int32_t;
using TypeResponseCode = int32_t;
using TypeProductCode = int32_t;
using TypeSelection = int32_t;
using TypeExecution = int32_t;

// The internal operations of the plan: an account's group, user and password, and service
// entries, created and removed by the installer itself.
#define VYR_META_CODES(X)          \
  X(CreateInstanceGroup, 101)      \
  X(CreateInstanceUser, 102)       \
  X(SetInstancePassword, 103)      \
  X(CreateInstanceService, 104)    \
  X(CreateFcmService, 105)         \
  X(CreateAdminGroup, 106)         \
  X(CreateAdminUser, 107)          \
  X(SetAdminPassword, 108)         \
  X(CreateAdminService, 109)       \
  X(CreateFencedGroup, 110)        \
  X(CreateFencedUser, 111)         \
  X(SetFencedPassword, 112)        \
  X(CreateFencedService, 113)      \
  X(CreateDataLinkGroup, 114)      \
  X(CreateDataLinkUser, 115)       \
  X(SetDataLinkPassword, 116)      \
  X(CreateDataLinkService, 117)    \
  X(CreateAgentGroup, 118)         \
  X(CreateAgentUser, 119)          \
  X(SetAgentPassword, 120)         \
  X(CreateAgentService, 121)       \
  X(RemoveInstanceGroup, 130)      \
  X(RemoveInstanceUser, 131)       \
  X(RemoveInstancePassword, 132)   \
  X(RemoveInstanceService, 133)    \
  X(RemoveFcmService, 134)         \
  X(RemoveAdminGroup, 135)         \
  X(RemoveAdminUser, 136)          \
  X(RemoveAdminPassword, 137)      \
  X(RemoveAdminService, 138)       \
  X(RemoveFencedGroup, 139)        \
  X(RemoveFencedUser, 140)         \
  X(RemoveFencedPassword, 141)     \
  X(RemoveFencedService, 142)      \
  X(RemoveDataLinkGroup, 143)      \
  X(RemoveDataLinkUser, 144)       \
  X(RemoveDataLinkPassword, 145)   \
  X(RemoveDataLinkService, 146)    \
  X(RemoveAgentGroup, 147)         \
  X(RemoveAgentUser, 148)          \
  X(RemoveAgentPassword, 149)      \
  X(RemoveAgentService, 150)       \
  X(CreateAgentDaemonService, 159) \
  X(RemoveAgentDaemonService, 160) \
  X(CreateAgentLoggerService, 161) \
  X(RemoveAgentLoggerService, 162) \
  X(CreateDfsServerService, 163)   \
  X(RemoveDfsServerService, 164)   \
  X(CreateDfsClientService, 165)   \
  X(RemoveDfsClientService, 166)

namespace MetaCode {
// Creating and removing are paired by distance. For the accounts and services from 101 to 121 the
// removal is 29 higher: CreateInstanceGroup, 101, goes with RemoveInstanceGroup, 130, and
// CreateAgentService, 121, with RemoveAgentService, 150. From 159 on the removal comes directly
// after: 159 and 160, 163 and 164. No single offset fits the whole list, so code that derives one
// number from the other has to know which part it is in.
enum : TypeMetaCode {
  // This is -1 and not 0, unlike None in the other enums. A TypeMetaCode that was merely
  // value-initialised is 0, which has no name here and is not this operation, so the field has to
  // be set to Nothing expressly. It is outside the list and has no entry in kMetaCodeNames.
  Nothing = -1,  // the operation that always succeeds
  // Within an account the rows keep the order group, user, password, and the service after them;
  // the removals repeat the same order. The instance has a second service, for which
  // CreateFcmService, 105, is inserted, so its account takes five numbers and the others four. The
  // start of an account can thus not be computed by multiplying its position by a fixed width.
  VYR_META_CODES(VYR_ENUM_ROW)
};
}  // namespace MetaCode

// Covers the creating and the removing operations in one table, so a search sees when a number is
// taken by both halves. The numbers 122 to 129 and 151 to 158 are not used. If more than eight
// pairs were inserted after 121, the new numbers would reach 130, where the removals begin.
inline constexpr NamedNumber kMetaCodeNames[] = {VYR_META_CODES(VYR_NAME_ROW)};

// The response codes that code names: the first of each run of fixed keywords (Governor's values
// follow it), the two that the unattended flow reads itself, and the first of each generated range.
#define VYR_RESPONSE_CODES(X) \
  X(InstallSource, 1)         \
  X(Product, 100)             \
  X(Component, 101)           \
  X(OwnerUser, 1000)          \
  X(Authentication, 1006)     \
  X(FencedUser, 1050)         \
  X(InstanceConfig, 1100)     \
  X(InstanceRegistry, 1200)   \
  X(AdminUser, 2000)          \
  X(AdminConfig, 2100)        \
  X(AdminRegistry, 2200)      \
  X(DataLinkUser, 3000)       \
  X(DataLinkConfig, 3100)     \
  X(DataLinkRegistry, 3200)   \
  X(GovernorBase, 4000)       \
  X(GlobalRegistry, 5000)

namespace ResponseCode {
// Each range begins at a round number and ends where the next one starts. The instance's
// configuration starts at 1100 and its registry at 1200, so at most 100 codes fit between; the 71
// parameters that the tasks 2000 to 2070 number would end at 1170. The fixed keywords have less
// room: those from OwnerUser, 1000, must stop before FencedUser, 1050. The compiler does not
// notice when a range grows into the next, because only the first code of a range is a constant
// here. Zero has no name.
enum : TypeResponseCode { VYR_RESPONSE_CODES(VYR_ENUM_ROW) };
}  // namespace ResponseCode

// Names the first code of a range and a few single codes, not the codes inside the ranges. A code
// such as 1105 is not found here although it belongs to the range of InstanceConfig. A search for
// equal numbers likewise proves only that the starting points differ, not that the ranges stay
// apart.
inline constexpr NamedNumber kResponseCodeNames[] = {VYR_RESPONSE_CODES(VYR_NAME_ROW)};

// A product, or a group of packages, whose choice the dialogs ask after.
#define VYR_PRODUCTS(X)             \
  X(BaseFiles, -1)                  \
  X(ClientOnly, 1)                  \
  X(DevelopmentKit, 2)              \
  X(Personal, 4)                    \
  X(PersonalGateway, 8)             \
  X(Workgroup, 16)                  \
  X(Enterprise, 32)                 \
  X(GatewayMulti, 64)               \
  X(Partitioned, 128)               \
  X(DataLinks, 256)                 \
  X(GovernorServer, 512)            \
  X(GovernorAgent, 1024)            \
  X(ServerRuntime, 2048)            \
  X(HtmlDocumentation, 4096)        \
  X(Messages, 8192)                 \
  X(WarehouseDocumentation, 0x4000) \
  X(SpatialClient, 0x8000)          \
  X(SpatialServer, 0x10000)         \
  X(Olap, 0x20000)                  \
  X(Warehouse, 0x40000)             \
  X(WarehouseAgent, 0x80000)        \
  X(OracleLink, 0x100000)           \
  X(SybaseLink, 0x200000)           \
  X(InformixLink, 0x400000)         \
  X(TeradataLink, 0x800000)

namespace Product {
// Apart from BaseFiles the values are single bits, from 0x1 to 0x800000 without a gap, so one
// integer can hold several products: Workgroup | Enterprise is 16 + 32 = 48. BaseFiles is -1,
// which has every bit set in two's complement. The test mask & BaseFiles is therefore true for any
// mask that is not zero, and adding it to a mask sets all products. Compare with BaseFiles by
// equality, and do so before testing bits. The next free bit is 0x1000000.
enum : TypeProductCode { VYR_PRODUCTS(VYR_ENUM_ROW) };
}  // namespace Product

// A search for equal numbers finds a bit that is used twice but not a value that overlaps others:
// a row with the number 3 would pass, though it means ClientOnly and DevelopmentKit at once. A new
// product has to be checked for being a power of two as well. A mask with several bits has no
// entry here and must be taken apart before its names are looked up.
inline constexpr NamedNumber kProductNames[] = {VYR_PRODUCTS(VYR_NAME_ROW)};

// The package codes of the package table.
namespace Package {
// A package code and the number of its install task have no fixed distance: JdbcSupport is 2 with
// the task 106, BaseFiles 22 with the task 101. In the counted runs at the end both advance
// together, so the third message catalogue is 62 with the task 161. There is room for 33
// catalogues, 60 to 92, before FirstDocument, 93; the tasks 159 to 191 give the same 33. Another
// language has to move the documents in both columns.
enum : TypePackageCode { VYR_PACKAGES(VYR_PACKAGE_CODE_ENUM_ROW) };
}  // namespace Package

// Lists the packages in the order of the rows, which follows neither the codes nor the tasks. The
// catalogues and documents appear with their first code only. A code such as 61 has no entry, and
// a catalogue that ran on into the documents would not show up as a number named twice.
inline constexpr NamedNumber kPackageNames[] = {VYR_PACKAGES(VYR_PACKAGE_CODE_NAME_ROW)};

// The bits of an instance's type mask that the installers' rules ask after.
#define VYR_INSTANCE_FEATURES(X)     \
  X(DataLinksInstance, 0x8)          \
  X(GovernorAgent, 0x20)             \
  X(GovernorServerSingle, 0x40)      \
  X(GovernorServerPartitioned, 0x80) \
  X(ControlDatabase, 0x100)          \
  X(WarehouseAgent, 0x200)           \
  X(TargetDatabase, 0x400)           \
  X(Federated, 0x800)                \
  X(OracleLink, 0x1000)              \
  X(Olap, 0x4000)                    \
  X(DataLinksLocal, 0x8000)          \
  X(DfsServer, 0x10000)              \
  X(DfsClient, 0x20000)

namespace InstanceFeature {
// These bits are not those of Product, even where the names agree: Product::GovernorAgent is 1024,
// which is 0x400, while GovernorAgent here is 0x20 and 0x400 is TargetDatabase. Both kinds convert
// to int, so the compiler accepts either in a test against an instance's mask, and the namespace
// in front of the name is the guard. Bits such as 0x10 and 0x2000 have no name here. Code that
// changes a mask should touch its own bits and leave the others as they are.
enum : int {
  // The rows come first, since GovernorServer is computed from two of them: 0x40 | 0x80 = 0xC0. A
  // test of mask & GovernorServer against zero is true for a single server, a partitioned one or
  // both. Comparing the result with GovernorServer would demand both bits, and an instance with
  // one of them, 0x40, would fail.
  VYR_INSTANCE_FEATURES(VYR_ENUM_ROW)  //
  GovernorServer = GovernorServerSingle | GovernorServerPartitioned,
};
}  // namespace InstanceFeature

// GovernorServer has no entry, as it is a combination and not a row. To describe a mask, test the
// entries one after the other: 0x840 gives GovernorServerSingle, 0x40, and Federated, 0x800.
// Looking up the whole mask as one number would find nothing.
inline constexpr NamedNumber kInstanceFeatureNames[] = {VYR_INSTANCE_FEATURES(VYR_NAME_ROW)};

namespace Execution {
// These are alternatives and not bits: NoWait | Wait would be 3, which is Shell. There is no name
// for zero, so a TypeExecution that was never given a value differs from all four and has to be
// handled as unknown by code that chooses between them.
enum : TypeExecution { NoWait = 1, Wait = 2, Shell = 3, ShellToo = 4 };
}  // namespace Execution

namespace Selection {
// Default, 1, and Response, 2, are single bits, and All, 3, is the two together, so selection &
// Response is true for Response and for All. None does not fit into that: it is -1, with every bit
// set, and the same test would be true for it too. Check for None by equality first. Zero is not
// None and has no name here.
enum : TypeSelection { None = -1, Default = 1, Response = 2, All = 3 };
}  // namespace Selection

// The platform bits of the tables' masks.
namespace Platform {
// AllButOld is All without one bit: 65535 - 128 = 65407. It still contains This, since 65407 & 256
// is 256, so a row marked AllButOld passes a test for This. Unset has the same value as All. A
// mask cannot tell the two apart, a row with Unset passes whatever test All passes, and a switch
// that had a case for both would not compile. The type has to be wider than 16 signed bits,
// because 65535 does not fit into an int16_t.
enum : int32_t { All = 65535, AllButOld = 65407, This = 256, Unset = 65535 };
}  // namespace Platform

}  // namespace vyr
