#!/usr/bin/env python3
"""Checks a JSON array of xAPI 1.0.3 statements against the statement rules
that sekvar-trace --xapi must keep: the required properties, absolute IRIs,
the ADL verbs, the result's score and ISO 8601 duration, the timestamp, and
the program named in the context.

    xapi_check.py FILE           exit 0 when every statement keeps the rules
    xapi_check.py --broken FILE  each statement of FILE broken in turn in
                                 each way listed below; exit 0 when the check
                                 refuses every broken copy
"""
import copy
import json
import re
import sys

VERBS = {"http://adlnet.gov/expapi/verbs/" + v for v in ("passed", "failed", "completed")}
STATEMENT_KEYS = {"id", "actor", "verb", "object", "result", "context", "timestamp", "stored", "authority",
                  "version", "attachments"}
IFIS = ("mbox", "mbox_sha1sum", "openid", "account")
# An absolute IRI: a scheme, ":", and nothing an IRI may not hold.
IRI = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:[^\s<>\"{}|\\^`]+$")
LANGUAGE = re.compile(r"^[A-Za-z]{2,3}(-[A-Za-z0-9]{2,8})*$")
# ISO 8601 durations as xAPI takes them: PnYnMnDTnHnMnS, the seconds may have a fraction.
DURATION = re.compile(r"^P(?!$)(\d+Y)?(\d+M)?(\d+W)?(\d+D)?(T(?=\d)(\d+H)?(\d+M)?(\d+(\.\d+)?S)?)?$")
TIMESTAMP = re.compile(r"^\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01])T([01]\d|2[0-3]):[0-5]\d(:[0-5]\d(\.\d+)?)?"
                       r"(Z|[+-]([01]\d|2[0-3]):?[0-5]\d)?$")
PROGRAM = re.compile(r"^sekvar-(simulator|trace) \d+(\.\d+)+$")


def language_map(value, where, problems):
    if not isinstance(value, dict) or not value:
        problems.append(where + ": not a language map")
        return
    for key, text in value.items():
        if not LANGUAGE.match(key) or not isinstance(text, str) or not text:
            problems.append(where + ": bad entry " + repr(key))


def iri(value, where, problems):
    if not isinstance(value, str) or not IRI.match(value):
        problems.append(where + ": not an absolute IRI: " + repr(value))


def check_actor(actor, problems):
    if not isinstance(actor, dict):
        return problems.append("actor: missing")
    if actor.get("objectType", "Agent") != "Agent":
        problems.append("actor: not an Agent")
    given = [k for k in IFIS if k in actor]
    if len(given) != 1:
        return problems.append("actor: needs exactly one identifier, has " + str(given))
    if "mbox" in actor:
        problems.append("actor: an e-mail address was made up")
    account = actor.get("account")
    if given == ["account"]:
        if not isinstance(account, dict) or set(account) != {"homePage", "name"}:
            return problems.append("actor.account: needs homePage and name only")
        iri(account["homePage"], "actor.account.homePage", problems)
        if not isinstance(account["name"], str) or not account["name"]:
            problems.append("actor.account.name: empty")
    if "name" in actor and (not isinstance(actor["name"], str) or not actor["name"]):
        problems.append("actor.name: empty")


def check_result(result, verb, problems):
    if not isinstance(result, dict):
        return problems.append("result: missing")
    score = result.get("score")
    if score is not None:
        if not isinstance(score, dict):
            return problems.append("result.score: not an object")
        scaled, raw, low, high = (score.get(k) for k in ("scaled", "raw", "min", "max"))
        numbers = [n for n in (scaled, raw, low, high) if n is not None]
        if any(not isinstance(n, (int, float)) or isinstance(n, bool) for n in numbers):
            return problems.append("result.score: not numbers")
        if scaled is None or not -1 <= scaled <= 1:
            problems.append("result.score.scaled: not within [-1, 1]")
        if low is None or high is None or not low < high:
            problems.append("result.score: min must be below max")
        elif raw is None or not low <= raw <= high:
            problems.append("result.score.raw: not between min and max")
        elif scaled is not None and abs(scaled - raw / high) > 1e-9:
            problems.append("result.score.scaled: not raw / max")
    if verb.endswith("/passed") and result.get("success") is not True:
        problems.append("result.success: a pass that did not succeed")
    if verb.endswith("/failed") and result.get("success") is not False:
        problems.append("result.success: a failure that succeeded")
    if "success" in result and not isinstance(result["success"], bool):
        problems.append("result.success: not true or false")
    if result.get("completion") is not True:
        problems.append("result.completion: not true")
    if not isinstance(result.get("duration"), str) or not DURATION.match(result["duration"]):
        problems.append("result.duration: not an ISO 8601 duration: " + repr(result.get("duration")))


def check_context(context, problems):
    if not isinstance(context, dict):
        return problems.append("context: missing")
    named = [context.get("platform")] + list((context.get("extensions") or {}).values())
    if not any(isinstance(n, str) and PROGRAM.match(n) for n in named):
        problems.append("context: names no program and version")
    for key in (context.get("extensions") or {}):
        iri(key, "context.extensions key", problems)


def check(statement):
    """The rules `statement` breaks, as lines; none when it keeps them."""
    problems = []
    if not isinstance(statement, dict):
        return ["not an object"]
    for key in sorted(set(statement) - STATEMENT_KEYS):
        problems.append("unknown property " + repr(key))
    check_actor(statement.get("actor"), problems)
    verb = statement.get("verb")
    if not isinstance(verb, dict) or verb.get("id") not in VERBS:
        problems.append("verb.id: not passed, failed or completed of the ADL vocabulary")
        verb = {"id": ""}
    elif "display" in verb:
        language_map(verb["display"], "verb.display", problems)
    activity = statement.get("object")
    if not isinstance(activity, dict) or activity.get("objectType", "Activity") != "Activity":
        problems.append("object: not an Activity")
    else:
        iri(activity.get("id"), "object.id", problems)
        definition = activity.get("definition") or {}
        language_map(definition.get("name"), "object.definition.name", problems)
        if "pl-PL" not in (definition.get("name") or {}):
            problems.append("object.definition.name: no Polish title")
        if "type" in definition:
            iri(definition["type"], "object.definition.type", problems)
    check_result(statement.get("result"), verb["id"], problems)
    if "timestamp" in statement and (not isinstance(statement["timestamp"], str)
                                     or not TIMESTAMP.match(statement["timestamp"])):
        problems.append("timestamp: not ISO 8601: " + repr(statement["timestamp"]))
    check_context(statement.get("context"), problems)
    return problems


def check_all(statements):
    if not isinstance(statements, list) or not statements:
        return ["not a JSON array of statements"]
    return ["statement %d: %s" % (i, p) for i, s in enumerate(statements) for p in check(s)]


def set_path(statement, path, value):
    *parents, last = path
    for key in parents:
        statement = statement[key]
    if value is DELETE:
        del statement[last]
    else:
        statement[last] = value


DELETE = object()
# Each a way to break a statement, the path to a property and what it becomes.
BREAKS = [
    (("actor",), DELETE), (("verb",), DELETE), (("object",), DELETE), (("result",), DELETE),
    (("actor", "account"), DELETE), (("actor", "account", "homePage"), "sekvar.invalid"),
    (("actor", "mbox"), "mailto:someone@sekvar.invalid"),
    (("verb", "id"), "passed"), (("verb", "id"), "http://adlnet.gov/expapi/verbs/attempted"),
    (("object", "id"), "exercises/zanik-u1"), (("object", "id"), "https://sekvar.invalid/a b"),
    (("object", "definition", "name"), {"en": "no Polish"}),
    (("result", "duration"), "12.3s"), (("result", "duration"), "PT"), (("result", "duration"), "P1.5S"),
    (("result", "completion"), False), (("timestamp",), "2027-01-04 10:00"), (("timestamp",), "2027-13-04T10:00:00"),
    (("context",), {"platform": "simulator", "extensions": {}}), (("context",), DELETE),
    (("context", "extensions"), {"program": "sekvar-trace 1.0"}), (("extra",), 1),
]
SCORE_BREAKS = [
    (("result", "score", "scaled"), 1.5), (("result", "score", "scaled"), -2),
    (("result", "score", "raw"), 101), (("result", "score", "min"), 100), (("result", "success"), "yes"),
]


def main(argv):
    broken = argv[1:2] == ["--broken"]
    with open(argv[-1], encoding="utf-8") as f:
        statements = json.load(f)
    problems = check_all(statements)
    if not broken:
        for p in problems:
            print(p)
        return 1 if problems else 0
    if problems:
        print("the statements to break are broken already:", problems[0])
        return 1
    missed = 0
    for i, statement in enumerate(statements):
        breaks = BREAKS + (SCORE_BREAKS if "score" in statement["result"] else [])
        for path, value in breaks:
            copied = copy.deepcopy(statements)
            set_path(copied[i], path, value)
            if not check_all(copied):
                print("statement %d: %s = %r was not refused" % (i, ".".join(path), value))
                missed += 1
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
