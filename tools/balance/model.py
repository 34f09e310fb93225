#!/usr/bin/env python3
"""Hullcraft balance model.

Plays one diligent player through the whole journey, in expected values, from the English content files
(data/en/*.xml) and the game's fixed rules: the spawn timetable and unit rewards, the bosses and their
fragments, the speed and extraction rules, the warp jump, the quests and the warp packs.

The player keeps the game open, taps at a stated rate, keeps turbo on, sells the hold every few minutes
(keeping what the next upgrades need), claims quests as soon as they are done, buys the cheapest
affordable next upgrade whenever it can, spends antimatter on whatever saves the most travel time, and
warps as soon as it holds a warp item. It prints, per section: when it is reached, the speed, the money,
and what was bought on the way there.

Simplifications (see data/BALANCE.md):
- Expected values instead of random draws; rank promotions succeed after 1/chance attempts on average.
- Tapping is a budget of taps per second shared out to the most valuable objects on offer; each kind has
  a fixed share the player can reach at all (fast UFOs and jewels are missed more often). A quick tap hits
  twice (touch-down and lift-off), so an object with h hit points costs h/2 taps. Rubbing is not modelled.
- A boss burst yields at most a few seconds' worth of fragments.
- The spawn timetable is the one of the section the ship is in (a new scene is built on every arrival).
- The distance advances one step per seven frames at 60 frames per second (the tick drops its overshoot).
- Secrets found in the planet scenes are found on arrival; counter secrets open when their counters
  pass their marks; the guide-girl and dark-hoard secrets are not looked for.
- Time spent in popups, dialogs and scene changes is a flat cost per arrival and per warp.
"""
import argparse
import math
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, '..', '..', 'data', 'en'))

# ---------------------------------------------------------------------------------------------------
# Fixed rules of the game (not data)

BANDS = [0, 12, 50, 80, 300, 700, 1000, 50000, 380000, 700000, 1.5e6, 2.5e6, 5e6, 8e6, 13e6, 18e6, 23e6,
         28e6, 35e6, 45e6, 58e6, 78e6]
LAST_SECTION = 21
WARP_SECTION = 5

# (distance below which, kinds extracted); 20 from 1,000 km on
EXTRACT_KINDS = [(12, 3), (30, 4), (50, 5), (100, 6), (250, 7), (500, 8), (700, 9), (1000, 10)]

# spawner period (s) per section 0..21; None = not running
TIMETABLE = {
    'setCloud': [1, 1, 1, 4, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None],
    'setStone_Basic': [None, 8, 8, 5, 2.5, 3, 3, 3, 2.5, 2, 1.5, 1.3, 1.3, 0.8, 0.8, 0.8, 0.8, 0.8, 0.7, 0.7, 0.7, 0.7],
    'setStone_L': [None, None, 7, 5, 3.5, 4, 3.1, 3.1, 2.3, 2.1, 1.2, 1.1, 1.1, 1, 1, 1, 1, 1, 0.9, 0.9, 0.9, 0.9],
    'setStone_M': [None, 8, 6, 5, 4, 3.8, 3.2, 3.2, 2.4, 2.2, 1.3, 1.2, 1.2, 1.1, 1.1, 1.1, 1.1, 1.1, 1, 1, 1, 1],
    'setStone_S': [None, 5, 5, 5, 3.7, 3.6, 3.3, 3.3, 2.5, 2.3, 1.4, 1.3, 1.3, 1.2, 1.2, 1.2, 1.2, 1.2, 1.1, 1.1, 1.1, 1.1],
    'setStone_Gd': [None, None, None, 10, 5, 5, 4.1, 4.1, 3.2, 3.1, 2.2, 2, 2, 2, 2, 2, 2, 2, 1.8, 1.8, 1.8, 1.8],
    'setStone_Em': [None, None, None, None, 5, 5.1, 4.2, 4.2, 3.3, 3.2, 2.3, 2.1, 2.1, 2.1, 2.1, 2.1, 2.1, 2.1, 1.9, 1.9, 1.9, 1.9],
    'setStone_Sp': [None, None, None, None, 5, 5.2, 4.3, 4.3, 3.4, 3.3, 2.4, 2.2, 2.2, 2.2, 2.2, 2.2, 2.2, 2.2, 2, 2, 2, 2],
    'setStone_Rb': [None, None, None, None, None, 5.3, 4.4, 4.4, 3.5, 3.4, 2.5, 2.3, 2.3, 2.3, 2.3, 2.3, 2.3, 2.3, 2.1, 2.1, 2.1, 2.1],
    'setStoneFire': [None, None, None, 15, 15, 13, 9, 8.2, 6, 5.1, 4.2, 5.2, 5.2, 4, 4, 4, 3.9, 3.8, 3.6, 3.6, 3.6, 3.6],
    'setUFO': [None, 20, 15, 12, 10, 9, 8, 8, 7, 6, 5.5, 5, 5, 4.2, 4.2, 4.2, 3.6, 3.5, 3.5, 3.5, 3.5, 3.5],
    'setBlackHole': [None, None, None, None, None, None, 8.2, 8.1, 6.1, 5.2, 4.1, 5.3, 5.3, 4.1, 4.1, 4.1, 4.1, 4.1, 4.1, 4.1, 4.1, 4.1],
    'setStoneGreen': [None, None, None, None, None, 10, 9.2, 8.2, 6.2, 5.3, 4.2, 3.5, 3.5, 3, 3, 3, 3, 3, 3, 3, 3, 3],
    'setStoneYellow': [None, None, None, None, None, 10.5, 9.4, 8.3, 6.3, 5.4, 4.3, 3.6, 3.6, 3.1, 3.1, 3.1, 3.1, 3.1, 3.1, 3.1, 3.1, 3.1],
    'setStoneBlue': [None, None, None, None, None, None, 9.6, 8.4, 6.4, 5.1, 4.4, 3.7, 3.7, 3.2, 3.2, 3.2, 3.2, 3.2, 3.2, 3.2, 3.2, 3.2],
    'setStoneRed': [None, None, None, None, None, None, 9.8, 8.5, 6.5, 5.2, 4.5, 3.8, 3.8, 3.3, 3.3, 3.3, 3.3, 3.3, 3.3, 3.3, 3.3, 3.3],
    'setStonePurple': [None, None, None, None, None, None, 10, 8, 6.6, 5.3, 4.6, 3.9, 3.9, 3.4, 3.4, 3.4, 3.4, 3.4, 3.4, 3.4, 3.4, 3.4],
    'setUnitP1': [None, None, None, None, None, None, None, None, 30, 25, 25, 25, 25, 25, 25, 20, 20, 20, 20, 20, 20, 20],
    'setUnitP2': [None, None, None, None, None, None, None, None, None, 30, 30, 30, 30, 30, 30, 25, 25, 25, 25, 25, 25, 25],
    'setUnitP3': [None, None, None, None, None, None, None, None, None, None, 35, 35, 35, 35, 35, 30, 30, 30, 30, 30, 30, 30],
    'setUnitP4': [None, None, None, None, None, None, None, None, None, None, None, 40, 45, 45, 45, 35, 35, 35, 35, 35, 35, 35],
    'setUnitP5': [None, None, None, None, None, None, None, None, None, None, None, None, 50, 50, 50, 40, 40, 40, 40, 40, 40, 40],
    'setTship01': [None, None, None, None, 60, 50, 40, 30, 20, 20, 20, 20, 20, 20, 20, 20, 20, 18, 18, 15, 10, 10],
    'setTship02': [None, None, None, None, None, None, None, 60, 40, 40, 40, 40, 40, 32, 32, 32, 32, 27, 27, 25, 20, 20],
    'setTship03': [None, None, None, None, None, None, None, None, 60, 60, 60, 60, 60, 47, 47, 47, 47, 42, 42, 35, 30, 30],
    'setUFO1': [None, None, None, None, 81, 61, 41, 41, 41, 41, 41, 41, 41, 41, 41, 31, 31, 31, 21, 21, 31, 21],
    'setUFO2': [None, None, None, None, None, None, 57, 57, 57, 57, 47, 47, 47, 47, 47, 37, 37, 37, 27, 27, 22, 27],
    'setSadou01': [None, None, None, None, None, 83, 73, 73, 73, 63, 53, 53, 53, 53, 53, 43, 43, 43, 33, 33, 33, 33],
    'setSadou02': [None, None, None, None, None, None, None, 84, 84, 74, 64, 64, 64, 64, 64, 54, 54, 54, 44, 44, 44, 44],
    'setSadou03': [None, None, None, None, None, None, None, None, 95, 85, 75, 75, 75, 75, 75, 65, 65, 65, 55, 55, 55, 55],
    'setSadou04': [None, None, None, None, None, None, None, None, None, 96, 86, 86, 86, 86, 86, 76, 76, 76, 66, 66, 66, 66],
    'setSadou05': [None, None, None, None, None, None, None, None, None, None, 97, 97, 97, 97, 97, 87, 87, 87, 77, 77, 77, 77],
    'setSadou06': [None, None, None, None, None, None, None, None, None, None, None, None, 108, 108, 108, 98, 98, 98, 88, 88, 88, 88],
}


def mean_mod(k):
    """Mean of (r mod k) + 1."""
    return (k + 1) / 2.0


def kind(name, spawner, chance, reach, hp, money, amount, res, rare=None, uses_m=True, stone=None,
         counter=None, frag=None):
    return dict(name=name, spawner=spawner, chance=chance, reach=reach, hp=hp, money=money, amount=amount,
                res=list(res), rare=rare or {}, uses_m=uses_m, stone=stone, counter=counter, frag=frag)


# Expected money and amount per unit as functions of the section s (before the drop multiplier m).
# reach: share of the spawned objects a diligent player can get a finger on at all.
KINDS = [
    kind('cloud', 'setCloud', 1.0, 0.95, 1, lambda s: mean_mod(100), lambda s: mean_mod(10), range(4),
         uses_m=False),
    kind('stone01', 'setStone_Basic', 0.9, 0.9, 1, lambda s: (s + 1) * mean_mod(100), lambda s: (s + 1) * 5.5,
         range(5), stone=0),
    kind('stone02', 'setStone_L', 0.9, 0.9, 1, lambda s: (s + 1) * mean_mod(200), lambda s: (s + 1) * 5.5,
         range(6), stone=1),
    kind('stone03', 'setStone_M', 0.9, 0.9, 1, lambda s: (s + 1) * mean_mod(400), lambda s: (s + 1) * 5.5,
         range(7), stone=2),
    kind('stone04', 'setStone_S', 0.9, 0.85, 1, lambda s: (s + 1) * mean_mod(600), lambda s: (s + 1) * 5.5,
         range(8), stone=3),
    kind('gold', 'setStone_Gd', 0.9, 0.85, 1, lambda s: s * mean_mod(1000), lambda s: s * 5.5, range(9), stone=4),
    kind('emerald', 'setStone_Em', 0.8, 0.85, 1, lambda s: (s + 1) * mean_mod(2000), lambda s: (s + 1) * 5.5,
         range(10), stone=5),
    kind('sapphire', 'setStone_Sp', 0.8, 0.85, 1, lambda s: (s + 1) * mean_mod(5000), lambda s: (s + 1) * 5.5,
         range(12), stone=6),
    kind('ruby', 'setStone_Rb', 0.8, 0.85, 1, lambda s: (s + 1) * mean_mod(10000), lambda s: (s + 1) * 5.5,
         range(14), stone=7),
    kind('green', 'setStoneGreen', 0.3, 0.75, 1, lambda s: 100 * (s + 1) * mean_mod(100),
         lambda s: (s + 1) * 3.5, range(16), stone=11),
    kind('yellow', 'setStoneYellow', 0.3, 0.7, 1, lambda s: 100 * (s + 1) * mean_mod(200),
         lambda s: (s + 1) * 3.5, range(17), rare={16: 3}, stone=12),
    kind('blue', 'setStoneBlue', 0.3, 0.6, 1, lambda s: 100 * (s + 1) * mean_mod(300),
         lambda s: (s + 1) * 3.5, range(18), rare={16: 4, 17: 3}, stone=13),
    kind('red', 'setStoneRed', 0.3, 0.6, 1, lambda s: 100 * (s + 1) * mean_mod(400),
         lambda s: (s + 1) * 3.5, range(19), rare={16: 4, 17: 3, 18: 2}, stone=14),
    kind('purple', 'setStonePurple', 0.3, 0.6, 1, lambda s: 100 * (s + 1) * mean_mod(500),
         lambda s: (s + 1) * 5.5, range(20), rare={16: 5, 17: 4, 18: 3, 19: 2}, stone=15),
    kind('firestar', 'setStoneFire', 0.5, 0.95, 24.5, lambda s: 1000 * (s + 1) * mean_mod(200),
         lambda s: (s + 1) * 5.5, range(19), stone=8, counter='fire'),
    kind('ufo', 'setUFO', 0.5, 0.5, 1, lambda s: 1000 * (s + 1) * mean_mod(1000), lambda s: (s + 1) * 3.0,
         range(20), rare={16: 5, 17: 4, 18: 3, 19: 2}, stone=9, counter='ufo'),
    kind('blackhole', 'setBlackHole', 0.4, 0.95, 19.5, lambda s: 1000 * (s + 1) * mean_mod(100),
         lambda s: (s + 1) * 3.5, range(16), stone=10, counter='bh'),
    kind('planet1', 'setUnitP1', 0.2, 0.9, 44.5, lambda s: 200000 * (s + 1) * 5.5, lambda s: (s + 1) * 5.5,
         range(9, 19), rare={16: 5, 17: 4, 18: 3}),
    kind('planet2', 'setUnitP2', 0.2, 0.9, 59.5, lambda s: 400000 * (s + 1) * 5.5, lambda s: (s + 1) * 10.5,
         range(9, 19), rare={16: 5, 17: 4, 18: 3}),
    kind('planet3', 'setUnitP3', 0.2, 0.9, 74.5, lambda s: 600000 * (s + 1) * 5.5, lambda s: (s + 1) * 15.5,
         range(9, 19), rare={16: 5, 17: 4, 18: 3}),
    kind('planet4', 'setUnitP4', 0.1, 0.9, 89.5, lambda s: 1000000 * (s + 1) * 5.5, lambda s: (s + 1) * 20.5,
         range(9, 19), rare={16: 5, 17: 4, 18: 3}),
    kind('planet5', 'setUnitP5', 0.1, 0.9, 104.5, lambda s: 2000000 * (s + 1) * 5.5, lambda s: (s + 1) * 25.5,
         range(10, 20), rare={16: 6, 17: 5, 18: 4, 19: 3}),
    kind('tship1', 'setTship01', 0.3, 0.7, 1, lambda s: 1000 * (s + 1) * 50.5, lambda s: (s + 1) * 5.5, range(17)),
    kind('tship2', 'setTship02', 0.2, 0.7, 1, lambda s: 10000 * (s + 1) * 50.5, lambda s: (s + 1) * 10.5,
         range(18)),
    kind('tship3', 'setTship03', 0.1, 0.7, 1, lambda s: 100000 * (s + 1) * 50.5, lambda s: (s + 1) * 15.5,
         range(19)),
    # bosses: frag = (M, K, fragment money factor mean, fragment resource range)
    kind('ufo1', 'setUFO1', 0.3, 0.9, 44.5, lambda s: 50000 * (s + 1) * 50.5, lambda s: (s + 1) * 15.5,
         range(10, 20), rare={16: 10, 17: 8, 18: 5, 19: 3}, frag=(70, 69, 10000.5, 16)),
    kind('ufo2', 'setUFO2', 0.2, 0.9, 29.5, lambda s: 30000 * (s + 1) * 50.5, lambda s: (s + 1) * 10.5,
         range(10, 20), rare={16: 8, 17: 7, 18: 5, 19: 3}, frag=(50, 69, 5000.5, 17)),
    kind('sadou01', 'setSadou01', 0.3, 0.9, 59.5, lambda s: 50000 * (s + 1) * 50.5, lambda s: (s + 1) * 10.5,
         range(20), rare={16: 7, 17: 6, 18: 5, 19: 4}, frag=(50, 79, 4999.5, 15)),
    kind('sadou02', 'setSadou02', 0.3, 0.9, 64.5, lambda s: 100000 * (s + 1) * 50.5, lambda s: (s + 1) * 15.5,
         range(20), rare={16: 8, 17: 7, 18: 6, 19: 5}, frag=(60, 79, 9999.5, 16)),
    kind('sadou03', 'setSadou03', 0.3, 0.9, 69.5, lambda s: 150000 * (s + 1) * 50.5, lambda s: (s + 1) * 15.5,
         range(20), rare={16: 9, 17: 8, 18: 7, 19: 6}, frag=(70, 89, 14999.5, 17)),
    kind('sadou04', 'setSadou04', 0.2, 0.9, 74.5, lambda s: 200000 * (s + 1) * 50.5, lambda s: (s + 1) * 20.5,
         range(20), rare={16: 10, 17: 9, 18: 8, 19: 5}, frag=(80, 89, 19999.5, 17)),
    kind('sadou05', 'setSadou05', 0.2, 0.9, 79.5, lambda s: 250000 * (s + 1) * 50.5, lambda s: (s + 1) * 20.5,
         range(20), rare={16: 10, 17: 9, 18: 8, 19: 5}, frag=(90, 99, 24999.5, 18)),
    kind('sadou06', 'setSadou06', 0.1, 0.9, 84.5, lambda s: 300000 * (s + 1) * 50.5, lambda s: (s + 1) * 25.5,
         range(20), rare={16: 10, 17: 9, 18: 8, 19: 5}, frag=(100, 99, 29999.5, 18)),
]

# Warp packs sold in the shop: (items, antimatter price, bought only while items held <= limit)
WARP_PACKS = [(10, 500, 89), (30, 1000, 69), (60, 1500, 39), (99, 2000, 0)]
# Jump base distance: (probability, mean of the base in km)
WARP_BASE = [(0.03, 5500), (0.04, 2750), (0.08, 1650), (0.10, 1200), (0.15, 650), (0.30, 350), (0.30, 75)]
WARP_BASE_MEAN = sum(p * b for p, b in WARP_BASE)

HITS_PER_TAP = 2.0               # a quick tap hits at touch-down and at lift-off
FRAGMENT_SECONDS = 6.0           # a burst can be tapped for about this long
DISTANCE_PER_SPEED = 6.0 / 7.0   # one 0.1 s step every seventh frame
SHARE_REWARDS = 50 + 10 + 100    # Facebook, Twitter, KakaoTalk, once each
MONEY_CAP = 9999999999999.0
UFO_REACH_SCALE = 1.0            # --ufo-reach: how many of the small UFOs are caught, relative to the default


def rank_attempts(percent):
    """Attempts a promotion takes on average: a roll of 0..99 succeeds when it is at most the percent."""
    chance = min(100, max(0, int(num(percent))) + 1) / 100.0
    return max(1, int(round(1.0 / chance)))


def expected_fragments(M, K):
    """Mean count of the burst loop: passes 0..K always, then pass K+j goes on with chance (M-j)/M."""
    total, p = K + 1.0, 1.0
    for j in range(1, M + 1):
        p *= max(0.0, (M - j) / M)
        total += p
    return total


# ---------------------------------------------------------------------------------------------------
# Data files

def load(table, root, record):
    path = os.path.join(DATA, '%s_en.xml' % table)
    tree = ET.parse(path)
    top = tree.getroot()
    if top.tag != root:
        sys.exit('%s: root is %s, expected %s' % (path, top.tag, root))
    rows = []
    for rec in top.findall(record):
        rows.append({child.tag: (child.text or '') for child in rec})
    return rows


def num(text):
    try:
        return float(text)
    except ValueError:
        return 0.0


class Content:
    def __init__(self):
        self.ship = load('ship', 'ship', 'shipdata')
        self.engine = load('engine', 'engine', 'enginedata')
        self.booster = load('booster', 'booster', 'boosterdata')
        self.extract = load('extract', 'extract', 'extractdata')
        self.warehouse = load('warehouse', 'warehouse', 'warehousedata')
        self.rank = load('rank', 'rank', 'rankdata')
        self.planet = load('planet', 'planet', 'planetdata')
        self.secret = load('secret', 'secret', 'secretdata')
        self.material = load('material', 'material', 'materialdata')
        self.resource = load('resource', 'resource', 'resourcedata')
        self.section = load('section', 'section', 'sectiondata')
        self.quest1 = load('quest_01', 'quest_01', 'quest_01data')
        self.quest2 = load('quest_02', 'quest_02', 'quest_02data')
        self.quest3 = load('quest_03', 'quest_03', 'quest_03data')
        self.price = [num(r['price']) for r in self.resource]


# ---------------------------------------------------------------------------------------------------
# Income while tapping

def band(d):
    b = 0
    for i, lo in enumerate(BANDS):
        if d >= lo:
            b = i
    return b


def kinds_extracted(d):
    for limit, n in EXTRACT_KINDS:
        if d < limit:
            return n
    return 20


class Income:
    """Per-second expected income of tapping in section s with drop multiplier m."""

    def __init__(self, content, s, m, budget, am_value):
        self.money = 0.0
        self.items = [0.0] * 20
        self.stones = [0.0] * 16
        self.counters = {'fire': 0.0, 'ufo': 0.0, 'bh': 0.0}
        offers = []
        for k in KINDS:
            period = TIMETABLE[k['spawner']][s]
            if period is None:
                continue
            rate = k['chance'] / period * k['reach']
            if k['name'] == 'ufo':
                rate *= UFO_REACH_SCALE
            if rate <= 0:
                continue
            mult = m if k['uses_m'] else 1.0
            money = k['money'](s) * mult
            items = [0.0] * 20
            share = 1.0 / len(k['res'])
            for r in k['res']:
                if r in k['rare']:
                    items[r] += share * ((k['rare'][r] - 1) / 2.0 + s + 1)
                else:
                    items[r] += share * k['amount'](s) * mult
            cost = 1.0 if k['hp'] <= 1 else k['hp'] / HITS_PER_TAP
            offers.append((rate, cost, money, items, k))
            if k['frag']:
                M, K, fmoney, frange = k['frag']
                count = min(expected_fragments(M, K), FRAGMENT_SECONDS * budget)
                fitems = [0.0] * 20
                for r in range(frange):
                    fitems[r] += (s + 1) * 2.0 * m / frange
                offers.append((rate * count, 1.0, (s + 1) * fmoney * m, fitems, None))

        def value(o):
            rate, t, money, items, k = o
            v = money + sum(items[r] * (am_value if r == 19 else content.price[r]) for r in range(20))
            return v / t

        total = budget
        for o in sorted(offers, key=value, reverse=True):
            rate, t, money, items, k = o
            if budget <= 0:
                break
            share = min(1.0, budget / (rate * t))
            budget -= rate * t * share
            got = rate * share
            self.money += got * money
            for r in range(20):
                self.items[r] += got * items[r]
            if k is not None:
                if k['stone'] is not None:
                    self.stones[k['stone']] += got
                if k['counter']:
                    self.counters[k['counter']] += got
        self.taps_used = total - budget


# ---------------------------------------------------------------------------------------------------
# The player

TRACKS = ['ship', 'engine', 'booster', 'extract', 'warehouse', 'rank']
SHORT = {'ship': 'ship', 'engine': 'eng', 'booster': 'boo', 'extract': 'ext', 'warehouse': 'hold',
         'rank': 'rank'}
PLANET_SECRETS = {2: 0, 3: 1, 4: 2, 8: 6}                 # section -> secret record found in its planet scene
COUNTER_SECRETS = ((4, 'fire'), (7, 'ufo'), (8, 'bh'))     # secret record opened by 1,000 of a kind
WARP_SECRET, WARP_SECRET_COUNT = 9, 30
AM_PER_WARP = 50.0                                         # the 10-pack, for valuing warp bonuses


class Player:
    def __init__(self, c, args):
        self.c = c
        self.a = args
        self.t = 0.0                  # seconds of play
        self.d = 0.0                  # km travelled
        self.section = 0
        self.money = 0.0
        self.res = [0.0] * 20
        self.level = {k: 0 for k in TRACKS}
        self.rank_tries = 0
        self.stones = [0.0] * 16      # stone counters not yet claimed by the stone quests
        self.counters = {'fire': 0.0, 'ufo': 0.0, 'bh': 0.0}
        self.warps = 0
        self.warped = 0.0             # km covered by warps
        self.warp_items = 0
        self.secrets = set()
        self.materials = set()
        self.sel_secret = None
        self.sel_material = None
        self.sel_planet = 0
        self.q1 = set()
        self.q2 = set()
        self.income_cache = {}
        self.bought = []              # (time, what)
        self.last_upgrade = 0.0
        self.gaps = []                # (seconds without an upgrade, from, to)
        self.am_sources = {'quests': 0.0, 'drops': 0.0, 'extraction': 0.0, 'shares': 0.0}
        self.am_spent = {'warps': 0.0, 'materials': 0.0}
        self.firsts = {}
        self.full_seconds = 0.0
        self.full_events = 0
        self.was_full = False
        self.kill_money = 0.0
        self.sold_money = 0.0
        self.quest_money = 0.0
        self.res_earned = [0.0] * 20
        self.next_sell = args.sell_every
        self.next_spend = 0.0
        self.trace = []               # once a minute: (time, km, section, money earned, resources earned, ...)

    # rates ----------------------------------------------------------------------------------------
    def row(self, track):
        return getattr(self.c, track)[self.level[track]]

    def next_row(self, track):
        table = getattr(self.c, track)
        i = self.level[track] + 1
        return table[i] if i < len(table) else None

    def secret_factor(self, typ):
        if self.sel_secret is None:
            return 1.0
        r = self.c.secret[self.sel_secret]
        return num(r['speed']) if int(num(r['type'])) == typ else 1.0

    def material_factor(self, typ):
        if self.sel_material is None:
            return 1.0
        r = self.c.material[self.sel_material]
        t = int(num(r['type']))
        return num(r['speed']) if t == typ or t == 4 else 1.0

    def speed(self):
        """Travel speed in km/s as the HUD shows it (turbo included)."""
        base = (num(self.row('ship')['speed']) + num(self.row('engine')['speed'])) / 3600.0
        v = base * num(self.row('booster')['speed']) * self.secret_factor(1) * \
            num(self.c.planet[self.sel_planet]['speed']) * self.material_factor(1)
        return v * (2.0 if self.a.turbo else 1.0)

    def extraction(self):
        return self.secret_factor(2) * num(self.row('extract')['speed']) * self.material_factor(2)

    def warp_distance(self):
        """Mean jump: base x sqrt(section) x sqrt((ship + 1)(engine + 1)) x warp multiplier."""
        return WARP_BASE_MEAN * math.sqrt(self.section) * \
            math.sqrt((self.level['ship'] + 1) * (self.level['engine'] + 1)) * \
            self.secret_factor(3) * self.material_factor(3)

    def income(self):
        m = math.sqrt(self.extraction())
        key = (self.section, round(m, 4))
        if key not in self.income_cache:
            self.income_cache[key] = Income(self.c, self.section, m, self.a.taps, self.c.price[19])
        return self.income_cache[key]

    def extract_rate(self, r):
        """Units of resource r per second from the drones (a roll every interval, rounded up to frames)."""
        row = self.c.resource[r]
        p = int(num(row['probability']))
        chance = 0.0 if p < 0 else min(100, p + 1) / 100.0
        interval = num(row['time']) / self.extraction()
        frames = max(1, math.ceil(interval * 60 - 1e-6))
        return chance / (frames / 60.0)

    def am_rate(self):
        rate = self.income().items[19]
        if self.d >= 1000:
            rate += self.extract_rate(19)
        return rate

    def progress(self):
        """How fast the journey goes with the current choice: travel, plus warps paid by the antimatter
        income, nudged by the drop multiplier that pays for later upgrades."""
        v = self.speed() * DISTANCE_PER_SPEED
        if self.section >= WARP_SECTION and self.a.warps:
            v += self.am_rate() / AM_PER_WARP * self.warp_distance()
        return v * self.extraction() ** 0.125

    def capacity(self):
        return num(self.row('warehouse')['weight'])

    def weight(self):
        return sum(self.res[:19])

    # choices --------------------------------------------------------------------------------------
    def note(self, text):
        self.bought.append((self.t, text))

    def first(self, what):
        self.firsts.setdefault(what, self.t)

    def choose(self):
        """Select the farthest planet reached, and the secret and material that carry the ship farthest."""
        best = 0
        for i, p in enumerate(self.c.planet):
            if self.d >= num(p['distance']) and num(p['speed']) >= num(self.c.planet[best]['speed']):
                best = i
        self.sel_planet = best
        options = [(s, m) for s in [None] + sorted(self.secrets) for m in [None] + sorted(self.materials)]
        scored = []
        for s, m in options:
            self.sel_secret, self.sel_material = s, m
            scored.append((self.progress(), s is None, m is None, s, m))
        _, _, _, self.sel_secret, self.sel_material = max(scored, key=lambda x: x[:3])

    def reserve(self):
        """Resources kept back at a sale: what the next item of each track needs."""
        keep = [0.0] * 20
        for tr in TRACKS[:-1]:
            nxt = self.next_row(tr)
            if nxt is not None:
                keep[int(num(nxt['need_res_type']))] += num(nxt['need_res_ea'])
        return keep

    def sell(self):
        keep = self.reserve()
        for r in range(19):
            extra = self.res[r] - keep[r]
            if extra > 0:
                pay = extra * self.c.price[r]
                self.money = min(MONEY_CAP, self.money + pay)
                self.sold_money += pay
                self.res[r] -= extra

    def affordable(self, tr):
        r = self.next_row(tr)
        if r is None or self.money < num(r['price']):
            return False
        if tr == 'rank':
            return self.d >= num(r['distance'])
        return self.res[int(num(r['need_res_type']))] >= num(r['need_res_ea']) and \
            self.level['rank'] >= int(num(r['need_rank']))

    def buy_upgrades(self):
        """Buy the cheapest affordable next item of any track, again and again."""
        while True:
            cands = [(num(self.next_row(tr)['price']), tr) for tr in TRACKS if self.affordable(tr)]
            if not cands:
                return
            price, tr = min(cands)
            r = self.next_row(tr)
            i = self.level[tr] + 1
            self.money -= price
            if tr == 'rank':
                self.first('rank attempt')
                self.rank_tries += 1
                if self.rank_tries < rank_attempts(r['percent']):
                    self.first('rank failure')
                    self.note('rank %d try' % i)
                    continue
                self.rank_tries = 0
            else:
                self.res[int(num(r['need_res_type']))] -= num(r['need_res_ea'])
            self.level[tr] = i
            self.first('upgrade')
            self.note('%s %d' % (SHORT[tr], i))
            self.gaps.append((self.t - self.last_upgrade, self.last_upgrade, self.t))
            self.last_upgrade = self.t
            self.choose()

    def spend_antimatter(self):
        """Buy the warp pack or material that saves the most travel time per antimatter, among those an hour
        of play can pay for; save up for it."""
        while True:
            am = self.res[19]
            reach = am + self.am_rate() * 3600.0
            speed = max(1e-9, self.speed() * DISTANCE_PER_SPEED)
            best = None
            if self.section >= WARP_SECTION and self.a.warps:
                for n, price, limit in WARP_PACKS:
                    if self.warp_items <= limit and price <= reach:
                        value = n * self.warp_distance() / speed / price
                        if best is None or value > best[0]:
                            best = (value, price, 'warp x%d' % n, n)
            before = self.progress()
            for i, mrow in enumerate(self.c.material):
                price = num(mrow['price'])
                if i in self.materials or price > reach:
                    continue
                self.materials.add(i)
                self.choose()
                after = self.progress()
                self.materials.discard(i)
                self.choose()
                if after > before:
                    value = self.a.horizon * 3600 * (1 - before / after) / price
                    if best is None or value > best[0]:
                        best = (value, price, 'mat %d' % i, i)
            if best is None or am < best[1]:
                return
            _, price, what, arg = best
            self.res[19] -= price
            self.note(what)
            if what.startswith('warp'):
                self.am_spent['warps'] += price
                self.warp_items += arg
                self.first('warp pack')
            else:
                self.am_spent['materials'] += price
                self.materials.add(arg)
                self.first('material')
                self.choose()

    def claim_quests(self):
        for i, q in enumerate(self.c.quest1):
            if i not in self.q1 and self.d >= num(q['distance']):
                self.q1.add(i)
                self.money = min(MONEY_CAP, self.money + num(q['present']))
                self.quest_money += num(q['present'])
                self.first('quest reward')
        for i, q in enumerate(self.c.quest2):
            if i not in self.q2 and self.t >= num(q['second']):
                self.q2.add(i)
                self.res[19] += num(q['present'])
                self.am_sources['quests'] += num(q['present'])
                self.first('quest reward')
        for i, q in enumerate(self.c.quest3):
            need = num(q['max_count'])
            while need > 0 and self.stones[i] >= need:
                self.stones[i] -= need
                self.res[19] += num(q['present'])
                self.am_sources['quests'] += num(q['present'])
                self.first('stone quota')

    def open_secret(self, k):
        if k not in self.secrets and not self.a.no_secrets:
            self.secrets.add(k)
            self.note('secret %02d' % (k + 1))
            self.choose()

    def arrive(self, section):
        self.section = section
        self.t += self.a.arrival_cost
        if section in PLANET_SECRETS:
            self.open_secret(PLANET_SECRETS[section])
        self.choose()

    def warp(self):
        self.warp_items -= 1
        jump = self.warp_distance()
        self.d += jump
        self.warped += jump
        self.warps += 1
        self.t += self.a.warp_cost
        self.first('warp')
        if self.warps >= WARP_SECRET_COUNT:
            self.open_secret(WARP_SECRET)

    # time -----------------------------------------------------------------------------------------
    def step(self, dt):
        inc = self.income()
        self.money = min(MONEY_CAP, self.money + inc.money * dt)
        self.kill_money += inc.money * dt
        for r in range(20):
            self.res[r] += inc.items[r] * dt
            self.res_earned[r] += inc.items[r] * dt
        self.am_sources['drops'] += inc.items[19] * dt
        for i in range(16):
            self.stones[i] += inc.stones[i] * dt
        for k in self.counters:
            self.counters[k] += inc.counters[k] * dt
        full = self.weight() >= self.capacity()
        if full:
            self.full_seconds += dt
            if not self.was_full:
                self.full_events += 1
                self.first('hold full')
        else:
            for r in range(kinds_extracted(self.d)):
                got = self.extract_rate(r) * dt
                self.res[r] += got
                self.res_earned[r] += got
                if r == 19:
                    self.am_sources['extraction'] += got
        self.was_full = full
        self.d += self.speed() * DISTANCE_PER_SPEED * dt
        if int(self.t // 60) != int((self.t + dt) // 60):
            self.trace.append((self.t, self.d, self.section, self.kill_money + self.sold_money + self.quest_money,
                               list(self.res_earned), self.kill_money + self.sold_money))
        self.t += dt

    def run(self):
        """Play until the last section; returns one row per section: (section, time, km/s, money, antimatter,
        what was bought since the previous arrival)."""
        a = self.a
        shared = False
        arrivals = [(0, 0.0, self.speed(), 0.0, 0.0, '')]
        mark = 0
        while self.section < LAST_SECTION and self.t < a.max_hours * 3600:
            self.step(a.dt)
            if not shared and self.t >= a.share_at:
                shared = True
                self.res[19] += SHARE_REWARDS
                self.am_sources['shares'] += SHARE_REWARDS
            if self.t >= self.next_sell:
                self.sell()
                self.next_sell = self.t + a.sell_every
            self.claim_quests()
            self.buy_upgrades()
            for k, counter in COUNTER_SECRETS:
                if self.counters[counter] >= 1000:
                    self.open_secret(k)
            if self.t >= self.next_spend:
                self.spend_antimatter()
                self.next_spend = self.t + 30.0
            if self.section >= WARP_SECTION and self.warp_items > 0 and a.warps:
                self.warp()
            b = band(self.d)
            if b > self.section:
                self.arrive(b)
                arrivals.append((b, self.t, self.speed(), self.money, self.res[19],
                                 ', '.join(x for _, x in self.bought[mark:])))
                mark = len(self.bought)
        self.gaps.append((self.t - self.last_upgrade, self.last_upgrade, self.t))
        return arrivals


# ---------------------------------------------------------------------------------------------------
# Report

def hms(t):
    t = int(t)
    return '%d:%02d:%02d' % (t // 3600, t % 3600 // 60, t % 60)


def short_money(v):
    for unit, div in (('T', 1e12), ('B', 1e9), ('M', 1e6), ('k', 1e3)):
        if v >= div:
            return '%.1f%s' % (v / div, unit)
    return '%.0f' % v


def main():
    ap = argparse.ArgumentParser(description='Plays the journey from data/en/*.xml and prints the time to '
                                             'reach each section.')
    ap.add_argument('--taps', type=float, default=3.0, help='taps per second the player keeps up (3)')
    ap.add_argument('--sell-every', type=float, default=180.0, help='seconds between sales (180)')
    ap.add_argument('--no-turbo', dest='turbo', action='store_false', help='never switch turbo on')
    ap.add_argument('--no-warps', dest='warps', action='store_false', help='never buy or use warp items')
    ap.add_argument('--no-secrets', action='store_true', help='find no secret at all')
    ap.add_argument('--ufo-reach', type=float, default=1.0,
                    help='small UFOs caught, relative to the default one in two (1; 0 catches none)')
    ap.add_argument('--horizon', type=float, default=8.0, help='hours over which a speed-up is valued (8)')
    ap.add_argument('--share-at', type=float, default=900.0, help='second at which the three shares are made')
    ap.add_argument('--arrival-cost', type=float, default=20.0, help='seconds lost per arrival scene (20)')
    ap.add_argument('--warp-cost', type=float, default=10.0, help='seconds lost per warp scene (10)')
    ap.add_argument('--dt', type=float, default=1.0, help='simulation step in seconds (1)')
    ap.add_argument('--max-hours', type=float, default=200.0, help='give up after this long (200)')
    ap.add_argument('--detail', action='store_true', help='also list every purchase with its time')
    args = ap.parse_args()
    global UFO_REACH_SCALE
    UFO_REACH_SCALE = args.ufo_reach

    c = Content()
    p = Player(c, args)
    arrivals = p.run()

    print('Hullcraft balance model: %g taps/s, turbo %s, warps %s, secrets %s, selling every %.0f s'
          % (args.taps, 'on' if args.turbo else 'off', 'on' if args.warps else 'off',
             'off' if args.no_secrets else 'on', args.sell_every))
    print()
    print('%-3s %-16s %8s %7s %9s %7s %6s  %s' % ('sec', 'name', 'reached', 'stay', 'km/s', 'money', 'AM',
                                                'bought on the way there'))
    for i, (s, t, v, money, am, bought) in enumerate(arrivals):
        stay = hms(arrivals[i + 1][1] - t)[:-3] if i + 1 < len(arrivals) else ''
        print('%-3d %-16s %8s %7s %9.2f %7s %6.0f  %s' % (s, c.section[s]['name'][:16], hms(t)[:-3], stay, v,
                                                         short_money(money), am, bought))
    if p.section < LAST_SECTION:
        print('journey not finished after %.0f h (section %d, %.0f km)' % (args.max_hours, p.section, p.d))
    print()
    early = [x for t, x in p.bought if t <= 1200]
    print('first 20 minutes: %d purchases, sections reached %s'
          % (len(early), [s for s, t, *_ in arrivals if t <= 1200]))
    print('firsts: ' + ', '.join('%s %s' % (k, hms(v)) for k, v in sorted(p.firsts.items(), key=lambda x: x[1])))
    gaps = sorted(p.gaps, reverse=True)[:3]
    print('longest stretches without an upgrade: ' +
          ', '.join('%s (from %s)' % (hms(g), hms(f)) for g, f, _ in gaps))
    print('antimatter earned: ' + ', '.join('%s %.0f' % kv for kv in p.am_sources.items()) +
          '; spent: ' + ', '.join('%s %.0f' % kv for kv in p.am_spent.items()))
    print('warps: %d, %.0f%% of the distance; hold full %d times, %.1f%% of the time; sales %.1f%% of the money'
          % (p.warps, 100.0 * p.warped / max(1.0, p.d), p.full_events, 100.0 * p.full_seconds / max(1.0, p.t),
             100.0 * p.sold_money / max(1.0, p.sold_money + p.kill_money + p.quest_money)))
    print('secrets found (numbers 01-10): %s; material records owned: %s; final records: %s'
          % (sorted(k + 1 for k in p.secrets), sorted(p.materials),
             ', '.join('%s %d' % (SHORT[k], v) for k, v in p.level.items())))
    if args.detail:
        print()
        for t, x in p.bought:
            print('%9s  %s' % (hms(t), x))


if __name__ == '__main__':
    main()
