// The programs that create and drop databases, start and stop the database manager, make the
// sample database, and give a user a password.
#include <cstdio>
#include <iostream>
#include <string>

#include "common/text.h"
#include "standin/machine/logins.h"
#include "standin/programs/program.h"
#include "standin/sql/connection.h"
#include "standin/sql/database.h"
#include "standin/sql/manager.h"

namespace vyr::standin {
namespace {

constexpr char kSampleName[] = "SAMPLE";

// The sample database: a small firm's crews, their departments and their shifts.
constexpr const char* kSample[] = {
    "CREATE TABLE DEPTS (CODE CHAR(3) NOT NULL PRIMARY KEY, TITLE VARCHAR(30) NOT NULL, "
    "FLOOR SMALLINT)",
    "INSERT INTO DEPTS VALUES ('OPS', 'Operations', 1), ('LAB', 'Laboratory', 2), "
    "('FIN', 'Finance', NULL)",
    "CREATE TABLE CREW (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20) NOT NULL, "
    "DEPT CHAR(3), PAY DECIMAL(8,2), JOINED DATE, BADGE BIGINT)",
    "INSERT INTO CREW VALUES (10, 'Ines Oyelaran', 'OPS', 4150.50, '2019-03-01', 9000000001), "
    "(20, 'Tomas Vidal', 'LAB', 3980.00, '2020-11-15', 9000000002), "
    "(30, 'Mei Aalto', 'LAB', 4420.25, '2021-06-30', NULL), "
    "(40, 'Ravi Doshi', 'FIN', NULL, '2023-01-09', 9000000004)",
    "CREATE TABLE SHIFTS (CREW_ID INTEGER NOT NULL, STARTS TIMESTAMP NOT NULL, "
    "HOURS REAL, ENDS TIME, RATING DOUBLE)",
    "INSERT INTO SHIFTS VALUES (10, '2024-05-06-08.00.00.000000', 8.0, '16.00.00', 4.5), "
    "(20, '2024-05-06-09.30.00.000000', 7.5, '17.00.00', 3.75), "
    "(30, '2024-05-07-22.00.00.000000', 8.0, '06.00.00', NULL)",
};

int create(Arguments arguments) {
  const bool oldLevel = arguments.size() == 2 && equalsIgnoreCase(arguments[1], "oldlevel");
  if (arguments.size() != 1 && !oldLevel) return Exit::Usage;
  const Status status = withCurrentInstance(
      [&](const Instance& instance) { return createDatabase(instance, arguments[0], oldLevel); });
  if (status.ok()) std::printf("The database %s was created.\n", toUpper(arguments[0]).c_str());
  return finish(status);
}

int drop(Arguments arguments) {
  if (arguments.size() != 1) return Exit::Usage;
  const Status status = withCurrentInstance(
      [&](const Instance& instance) { return dropDatabase(instance, arguments[0]); });
  if (status.ok()) std::printf("The database %s was dropped.\n", toUpper(arguments[0]).c_str());
  return finish(status);
}

int start(Arguments arguments) {
  if (!arguments.empty()) return Exit::Usage;
  const Status status = withCurrentInstance(startManager);
  if (status.ok()) std::printf("The database manager was started.\n");
  return finish(status);
}

int stop(Arguments arguments) {
  if (!arguments.empty()) return Exit::Usage;
  const Status status = withCurrentInstance(stopManager);
  if (status.ok()) std::printf("The database manager was stopped.\n");
  return finish(status);
}

Status fillSample() {
  Outcome<std::unique_ptr<Connection>> connection = Connection::open(kSampleName, std::nullopt);
  if (!connection) return connection.status();
  for (const char* sql : kSample) {
    Outcome<std::unique_ptr<Statement>> statement = (*connection)->prepare(sql);
    if (!statement) return statement.status();
    Outcome<bool> row = (*statement)->step();
    if (!row) return row.status();
  }
  return (*connection)->commit();
}

int sample(Arguments arguments) {
  if (!arguments.empty()) return Exit::Usage;
  Status status = withCurrentInstance([](const Instance& instance) {
    const Status started = startManager(instance);
    if (!started.ok() && started.code() != SqlCode::ManagerActive) return started;
    if (Status created = createDatabase(instance, kSampleName); !created.ok()) return created;
    Status filled = fillSample();
    if (!filled.ok()) (void)dropDatabase(instance, kSampleName);
    return filled;
  });
  if (status.ok()) std::printf("The database SAMPLE was created.\n");
  return finish(status);
}

// The password comes on standard input, so that no process list shows it.
int setUserPassword(Arguments arguments) {
  if (arguments.size() != 1) return Exit::Usage;
  std::string password;
  if (!std::getline(std::cin, password) || password.empty())
    return fail("no password on standard input");
  const Status status = withCurrentInstance(
      [&](const Instance& instance) { return setPassword(instance, arguments[0], password); });
  if (status.ok()) std::printf("The password of %s was set.\n", arguments[0].c_str());
  return finish(status);
}

const Program kCreate("vyr create database", "NAME [oldlevel]", create);
const Program kCreateDb("vyr create db", "NAME [oldlevel]", create);
const Program kDrop("vyr drop database", "NAME", drop);
const Program kDropDb("vyr drop db", "NAME", drop);
const Program kStart("vyrstart", "", start);
const Program kStop("vyrstop", "", stop);
const Program kSampleProgram("vyrsampl", "", sample);
const Program kPassword("vyr set password", "USER < PASSWORD", setUserPassword);

}  // namespace
}  // namespace vyr::standin
