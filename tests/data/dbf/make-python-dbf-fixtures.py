#!/usr/bin/python3
"""Writes the tables that another implementation (Debian's python3-dbf) made, used by the
table tests. Run from this folder: /usr/bin/python3 make-python-dbf-fixtures.py"""
import datetime
import dbf

# Visual FoxPro table with character, numeric, integer, double, logical, date, date-time and memo fields.
t = dbf.Table('pydbf-vfp-people.dbf',
              'NAME C(20); AGE N(3,0); SCORE N(8,2); COUNT I; RATIO B; OK L; BORN D; SEEN T; NOTE M',
              dbf_type='vfp', codepage='cp1252')
t.open(dbf.READ_WRITE)
t.append(('Smith', 42, 12.5, 7, 0.25, True, datetime.date(1980, 5, 17),
          datetime.datetime(2021, 3, 4, 5, 6, 7), 'First note'))
t.append(('M\xfcller', 7, -3.75, -2, -1.5, False, datetime.date(2015, 12, 31),
          datetime.datetime(1999, 12, 31, 23, 59, 58), 'Caf\xe9 au lait ' * 20))
t.append(('Blank', None, None, 0, 0.0, None, None, None, ''))
t.close()

# FoxPro 2 table (10-character memo pointers) with a deleted record.
t = dbf.Table('pydbf-fp-deleted.dbf', 'CODE C(6); QTY N(5,0); MEMO M', dbf_type='fp')
t.open(dbf.READ_WRITE)
for i, (code, qty) in enumerate([('A1', 10), ('B2', 20), ('C3', 30)]):
    t.append((code, qty, 'memo of %s' % code))
with t[1] as r:
    dbf.delete(r)
t.close()
