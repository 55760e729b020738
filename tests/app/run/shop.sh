#!/usr/bin/env bash
# The shop from a first start, as a player uses it: the money ad on a skin
# page, its coins claimed, a random unlock bought with them, its prize
# claimed and worn, then the first skin worn again by tapping it; the saved
# data and the snapshots must agree.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/script.json" <<'JSON'
[
  {"waitFor": {"panel": "MainScreen"}, "timeout": 60},
  {"wait": 1},
  {"press": "MainScreen/OpenShop"},
  {"waitFor": {"panel": "PopupShop"}},
  {"wait": 1},
  {"press": "PopupShop/Tab1"},
  {"press": "PopupShop/unlockAdsButton"},
  {"waitFor": {"event": "WatchAdsToClaimMoney"}},
  {"wait": 1},
  {"press": "PopupShop/okButton"},
  {"wait": 2},
  {"snapshot": "paid"},
  {"press": "PopupShop/Tab0"},
  {"press": "PopupShop/unlockButton", "label": "unlock for money"},
  {"wait": 4},
  {"press": "PopupShop/okButton", "label": "claim the prize"},
  {"wait": 1},
  {"snapshot": "claimed"},
  {"press": "PopupShop/Tab0Item0", "label": "wear the first skin again"},
  {"snapshot": "worn"},
  {"press": "PopupShop/Close"},
  {"wait": 1},
  {"quit": true}
]
JSON
status=0
timeout 200 "$game" --headless --seed 4 --data-dir "$work" --script "$work/script.json" >"$work/out.txt" 2>&1 ||
  status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the run ended with exit code $status"; tail -5 "$work/out.txt"; exit 1; }

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
events = [json.loads(line) for line in open(f"{work}/events.jsonl")]
snaps = {e["name"]: e["params"] for e in events if e["kind"] == "snapshot"}
names = [e["name"] for e in events if e["kind"] == "analytics"]
user = json.loads(json.load(open(f"{work}/prefs.json"))["GameData"])["user"]
failures = []
def check(ok, message):
    if not ok:
        failures.append(message)
check(snaps["paid"]["money"] == 250, f"the money ad paid {snaps['paid']['money']}, not 250")
check(any(n.endswith("_UnlockRandomSkin") for n in names), "no UnlockRandomSkin event")
prize = [s for s in snaps["claimed"]["skinsOwned"] if s != "Default"]
check(len(prize) == 1, f"owned after the claim: {snaps['claimed']['skinsOwned']}")
check(snaps["claimed"]["money"] == 0, "the unlock did not cost 250")
check(prize and snaps["claimed"]["currentSkin"] == prize[0], "the prize is not worn after its claim")
check(snaps["worn"]["currentSkin"] == "Default", "tapping the first skin did not wear it")
owned = [i for i, s in enumerate(user["skinStatus1"]) if s == 1]
check(len(owned) == 2 and owned[0] == 0, f"saved skins {user['skinStatus1']}")
check(user["money"] == 0, f"saved money {user['money']}")
check(user["currentSkin1"] == 0, f"saved skin {user['currentSkin1']}")
check(snaps["worn"]["backpacksOwned"] == [] and snaps["worn"]["currentBackpack"] == "NONE", "backpacks changed")
for failure in failures:
    print("FAIL:", failure)
print(f"{0 if failures else 1} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
PY
