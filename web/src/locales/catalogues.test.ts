// @vitest-environment node
// Checks of the message catalogues themselves: one JSON file per language and namespace.
// Portuguese is complete and is the fallback; Spanish and English may lack a key (the
// Portuguese text then shows) but must never hold one of their own, and where they hold a
// key they must insert the same values and use the same markup as Portuguese. The figures
// below are the agreed size of the catalogues, so an accidental loss or addition fails here.
//
// Key-naming rules the code must follow when it builds keys at run time:
// - levels are camelCase; the exceptions are chosen by values: `entity:external_material`,
//   the upper-case batch-status codes under `equipment:batch:status`, and
//   `success:surgery:purge-cme`;
// - counted texts share a base name and end in `_zero`, `_one`, `_other` (once `_many`);
//   ask for the base name with `count`;
// - a key is `namespace:path`; further levels are separated by ":" or "." alike.
import { describe, it, expect } from 'vitest'
import { readFileSync, readdirSync } from 'node:fs'
import { fileURLToPath } from 'node:url'

type Tree = { [key: string]: string | Tree | Tree[] }

const LANGS = ['pt', 'es', 'en'] as const
type Lang = (typeof LANGS)[number]

const root = fileURLToPath(new URL('.', import.meta.url))

function load(lang: Lang, ns: string): Tree {
  return JSON.parse(readFileSync(`${root}${lang}/${ns}.json`, 'utf8')) as Tree
}

function namespacesOf(lang: Lang): string[] {
  return readdirSync(`${root}${lang}`)
    .filter((f) => f.endsWith('.json'))
    .map((f) => f.slice(0, -'.json'.length))
    .sort()
}

// Every text of a catalogue with its path; list members get their index as a level.
function texts(tree: Tree | Tree[], prefix: string[] = []): Array<[string[], string]> {
  const out: Array<[string[], string]> = []
  const entries = Array.isArray(tree) ? tree.map((v, i) => [String(i), v] as const) : Object.entries(tree)
  for (const [key, value] of entries) {
    const path = [...prefix, key]
    if (typeof value === 'string') out.push([path, value])
    else out.push(...texts(value as Tree | Tree[], path))
  }
  return out
}

function textMap(lang: Lang, ns: string): Map<string, string> {
  return new Map(texts(load(lang, ns)).map(([p, t]) => [p.join(':'), t]))
}

// Namespaces the screens read: top-level keys and texts in pt / es / en.
const READ: Record<string, [[number, number, number], [number, number, number]]> = {
  action: [[79, 79, 79], [84, 84, 84]],
  auth: [[11, 11, 11], [15, 15, 15]],
  common: [[166, 163, 163], [174, 171, 171]],
  compliance: [[1, 1, 1], [81, 81, 81]],
  dashboard: [[10, 10, 10], [19, 19, 19]],
  date: [[9, 9, 9], [9, 9, 9]],
  entity: [[19, 19, 19], [19, 19, 19]],
  equipment: [[11, 11, 11], [46, 46, 46]],
  error: [[18, 17, 17], [19, 18, 18]],
  'external-material': [[15, 15, 15], [47, 47, 47]],
  'form-action': [[5, 5, 5], [5, 5, 5]],
  inspection: [[16, 16, 16], [30, 30, 30]],
  label: [[206, 206, 206], [209, 209, 209]],
  language: [[3, 3, 3], [3, 3, 3]],
  marathon: [[14, 14, 14], [53, 53, 53]],
  menu: [[13, 11, 11], [96, 79, 81]],
  patient: [[9, 9, 9], [15, 15, 15]],
  'patient-surgery': [[1, 1, 1], [1, 1, 1]],
  placeholder: [[28, 28, 28], [42, 42, 42]],
  plural: [[167, 167, 167], [167, 167, 167]],
  qrcode: [[60, 59, 60], [125, 123, 125]],
  register: [[1, 1, 1], [8, 8, 8]],
  response: [[3, 3, 3], [3, 3, 3]],
  scale: [[10, 10, 10], [14, 14, 14]],
  sidebar: [[33, 33, 33], [44, 44, 44]],
  step: [[9, 9, 9], [46, 46, 46]],
  success: [[33, 33, 33], [85, 85, 85]],
  surgery: [[123, 116, 116], [142, 134, 134]],
  tab: [[12, 12, 12], [14, 14, 14]],
  triage: [[14, 14, 14], [41, 41, 41]],
  userProfile: [[7, 7, 7], [7, 7, 7]],
  validation: [[22, 22, 22], [22, 22, 22]],
}
// Namespaces kept for flows that no screen reads yet.
const UNREAD = ['container', 'faldrin', 'purge-cme']
const ALL = [...Object.keys(READ), ...UNREAD].sort()

// The one key Spanish holds that Portuguese lacks (Spanish words the day's total differently).
const ES_ONLY = new Set(['surgery:totalSurgeriesOfToday'])

// Texts whose inserted values or markup knowingly differ from the Portuguese ones.
const SIGNATURE_EXCEPTIONS = new Set([
  'common:alreadyStarted', // only Portuguese needs the gender ending `suffix`
  'common:noItemLinked', // Portuguese reads "Instrumental Avulso"; es and en name the entity
  'es:qrcode:materialQrCode:message', // Spanish writes it on one line
])

const PLACEHOLDER = /\{\{([^{}]*)\}\}/g
const TAG = /<\/?([a-zA-Z]+)\s*\/?>/g

function signature(text: string): { values: string[]; tags: string[] } {
  const values = [...text.matchAll(PLACEHOLDER)].map((m) => m[1].replace(/default:\S+/, 'default'))
  const tags = [...text.matchAll(TAG)].map((m) => m[1])
  return { values: [...new Set(values)].sort(), tags: [...new Set(tags)].sort() }
}

describe('catalogue files', () => {
  it('has the same namespaces in every language', () => {
    for (const lang of LANGS) expect(namespacesOf(lang)).toEqual(ALL)
    expect(Object.keys(READ)).toHaveLength(32)
  })

  it.each(Object.entries(READ))('%s has its agreed number of keys and texts', (ns, [tops, leaves]) => {
    LANGS.forEach((lang, i) => {
      const tree = load(lang, ns)
      expect([lang, Object.keys(tree).length]).toEqual([lang, tops[i]])
      expect([lang, texts(tree).length]).toEqual([lang, leaves[i]])
    })
  })

  it('holds 4,997 texts under 1,686 distinct paths', () => {
    const paths = new Set<string>()
    const totals = LANGS.map((lang) => {
      let n = 0
      for (const ns of ALL) {
        for (const [p] of texts(load(lang, ns))) {
          paths.add(`${ns}:${p.join(':')}`)
          n++
        }
      }
      return n
    })
    expect(totals).toEqual([1685, 1654, 1658])
    expect(paths.size).toBe(1686)
  })

  it('keeps the unread namespaces as empty catalogues', () => {
    for (const lang of LANGS) for (const ns of UNREAD) expect(load(lang, ns)).toEqual({})
  })

  it('holds only texts and objects, with the compliance list as the only list', () => {
    const check = (v: unknown, where: string, depth: number): void => {
      if (typeof v === 'string') {
        expect(v, where).not.toMatch(/[\t\n\r\\]/)
        if (where.startsWith('pt/')) expect(depth, where).toBeLessThanOrEqual(3)
        return
      }
      if (Array.isArray(v)) {
        expect(where).toMatch(/^\w+\/compliance:compliance$/)
        v.forEach((item, i) => check(item, `${where}[${i}]`, depth))
        return
      }
      expect(v !== null && typeof v === 'object', where).toBe(true)
      for (const [k, child] of Object.entries(v as object)) {
        expect(k, where).not.toMatch(/[.:]/)
        check(child, `${where}:${k}`, depth + 1)
      }
    }
    for (const lang of LANGS) {
      for (const ns of ALL) {
        for (const [k, v] of Object.entries(load(lang, ns))) check(v, `${lang}/${ns}:${k}`, 1)
      }
    }
  })

  it('names levels in camelCase except where a value picks the key', () => {
    const level = /^[a-z][a-zA-Z0-9]*(_(kitsOnly|noKit))?(_(zero|one|other|many))?$/
    const allowed = new Set(['external_material', 'purge-cme', 'SUCCESS', 'CLEANING', 'FAILURE', 'RETRIED_SUCCESS', 'PENDING'])
    for (const lang of LANGS) {
      for (const ns of ALL) {
        if (ns === 'compliance') continue
        for (const [path] of texts(load(lang, ns))) {
          for (const part of path) expect(level.test(part) || allowed.has(part), `${lang}/${ns}:${path.join(':')}`).toBe(true)
        }
      }
    }
  })
})

describe('Spanish and English against Portuguese', () => {
  it.each(['es', 'en'] as const)('%s holds no key that pt lacks', (lang) => {
    const extra: string[] = []
    for (const ns of ALL) {
      const pt = textMap('pt', ns)
      for (const key of textMap(lang, ns).keys()) if (!pt.has(key)) extra.push(`${ns}:${key}`)
    }
    expect(extra).toEqual(lang === 'es' ? [...ES_ONLY] : [])
  })

  it.each(['es', 'en'] as const)('%s inserts the same values and markup as pt', (lang) => {
    for (const ns of ALL) {
      const pt = textMap('pt', ns)
      for (const [key, text] of textMap(lang, ns)) {
        const full = `${ns}:${key}`
        if (ES_ONLY.has(full) || SIGNATURE_EXCEPTIONS.has(full) || SIGNATURE_EXCEPTIONS.has(`${lang}:${full}`)) continue
        expect(signature(text), `${lang}/${full}`).toEqual(signature(pt.get(key)!))
      }
    }
  })

  it('differs from pt only in the documented ways', () => {
    const pt = (ns: string, key: string) => textMap('pt', ns).get(key)!
    expect(signature(pt('common', 'alreadyStarted')).values).toEqual(['label', 'suffix'])
    expect(signature(textMap('es', 'common').get('alreadyStarted')!).values).toEqual(['label'])
    expect(signature(textMap('en', 'common').get('noItemLinked')!).values).toEqual(['entity'])
    expect(textMap('es', 'qrcode').get('materialQrCode:message')).not.toMatch(/<br/)
    expect(textMap('en', 'qrcode').get('materialQrCode:message')).toMatch(/<br>/)
  })

  it('leaves exactly the agreed keys to the Portuguese fallback', () => {
    const missing = (lang: Lang, ns: string) => [...textMap('pt', ns).keys()].filter((k) => !textMap(lang, ns).has(k))
    const equalEverywhere = Object.keys(READ).filter((ns) => !['common', 'error', 'menu', 'qrcode', 'surgery'].includes(ns))
    for (const ns of equalEverywhere) for (const lang of ['es', 'en'] as const) expect(missing(lang, ns), `${lang}/${ns}`).toEqual([])

    const both = {
      common: ['noName', 'surgeryInput', 'surgerySeparation'],
      error: ['camera'],
      surgery: [
        'dischargeTerms:locale',
        'teamChecklistInstruction',
        'teamChecklistPlaceholderAcolhimento',
        'teamChecklistPlaceholderCirculante',
        'teamChecklistPlaceholderCirurgiao',
        'teamChecklistPlaceholderCme',
        'teamChecklistPlaceholderInstrumentador',
        'teamChecklistPlaceholderTriagem',
      ],
    }
    for (const [ns, keys] of Object.entries(both)) {
      expect(missing('en', ns).sort()).toEqual([...keys].sort())
      expect(missing('es', ns).sort()).toEqual([...keys, ...(ns === 'surgery' ? ['totalSurgeriesOfDay'] : [])].sort())
    }
    const cards = ['common:equipment', 'common:patientHistory', 'marathon:details', 'marathon:start', 'marathon:finish', 'register:agenda', 'stock:manualLabel']
    const cardKeys = (list: string[]) => list.flatMap((c) => [`${c}:label`, `${c}:description`])
    expect(missing('es', 'menu').sort()).toEqual([...cardKeys([...cards, 'common:surgeryMarathon']), 'whatDoYouWantToMarathon'].sort())
    expect(missing('en', 'menu').sort()).toEqual([...cardKeys(cards), 'whatDoYouWantToMarathon'].sort())
    expect(missing('es', 'qrcode').sort()).toEqual(['instructions:toLinkMaterialOrContainer', 'printLabelAgain'])
    expect(missing('en', 'qrcode')).toEqual([])
    expect(textMap('pt', 'error').get('camera')).toBe('Não foi possível acessar a câmera.')
  })
})

describe('interpolation and markup', () => {
  it('writes placeholders as {{name}} or {{name, format}} with the formats in use', () => {
    for (const lang of LANGS) {
      for (const ns of ALL) {
        for (const [path, text] of texts(load(lang, ns))) {
          const where = `${lang}/${ns}:${path.join(':')}`
          for (const [, inner] of text.matchAll(PLACEHOLDER)) expect(inner, where).toMatch(/^\w+(, (lower|default:\p{L}+))?$/u)
          const rest = text.replace(PLACEHOLDER, '')
          expect(rest, where).not.toMatch(/[{}]|\$t\(/)
        }
      }
    }
  })

  it('inserts each value name as often as agreed in pt', () => {
    const counts: Record<string, number> = {}
    for (const ns of ALL) {
      for (const [, text] of texts(load('pt', ns))) {
        for (const [, inner] of text.matchAll(PLACEHOLDER)) {
          const name = inner.split(',')[0]
          counts[name] = (counts[name] ?? 0) + 1
        }
      }
    }
    const twice = ['arsenal', 'filename', 'inspections', 'itemName', 'min', 'selected', 'separatedCount', 'value']
    const once = ['article', 'batch', 'batchStatus', 'conferredCount', 'endDate', 'endTime', 'entities', 'entityName', 'equipmentName', 'index', 'itemType', 'kits', 'length', 'materials', 'max', 'patientId', 'patientName', 'place', 'qrCode', 'size', 'startDate', 'startTime', 'status', 'suffix', 'surgeryDate', 'surgeryName', 'surgeryType']
    expect(counts).toEqual({
      entity: 118, count: 52, label: 33, location: 10, name: 9, time: 8, kitName: 7, action: 5, date: 5, total: 4,
      entityType: 3, item: 3, materialType: 3,
      ...Object.fromEntries(twice.map((n) => [n, 2])),
      ...Object.fromEntries(once.map((n) => [n, 1])),
    })
  })

  it('uses bold, line-break and italic tags as agreed in each language', () => {
    const expected = { pt: [46, 35, 9, 5], es: [46, 35, 7, 4], en: [46, 35, 8, 5] }
    for (const lang of LANGS) {
      let boldPairs = 0, boldTexts = 0, breaks = 0, breakTexts = 0
      const italic: string[] = []
      for (const ns of ALL) {
        for (const [path, text] of texts(load(lang, ns))) {
          const open = (text.match(/<bold>/g) ?? []).length
          expect((text.match(/<\/bold>/g) ?? []).length, `${lang}/${ns}:${path.join(':')}`).toBe(open)
          const br = (text.match(/<br\/?>/g) ?? []).length
          boldPairs += open; boldTexts += open ? 1 : 0; breaks += br; breakTexts += br ? 1 : 0
          if (text.includes('<italic>')) italic.push(`${ns}:${path.join(':')}`)
          for (const [, tag] of text.matchAll(TAG)) expect(['bold', 'br', 'italic']).toContain(tag)
        }
      }
      expect([lang, boldPairs, boldTexts, breaks, breakTexts]).toEqual([lang, ...expected[lang]])
      expect(italic).toEqual(['qrcode:materialNotAllowed:default:message'])
    }
  })

  it('keeps the two Portuguese texts that end with a blank, and no other text has surrounding blanks', () => {
    const padded = (lang: Lang) =>
      ALL.flatMap((ns) => texts(load(lang, ns)).filter(([, t]) => t !== t.trim()).map(([p]) => `${ns}:${p.join(':')}`))
    expect(padded('pt').sort()).toEqual(['common:separateMoreKitsOrItems', 'menu:stock:output:sendEntitiesWithoutContainerDescription'])
    expect(padded('es')).toEqual([])
    expect(padded('en')).toEqual([])
  })
})

describe('counted texts', () => {
  const SUFFIX = /_(zero|one|other|many)$/
  // Families per language: base name -> the suffixes present ('' for the bare key).
  function families(lang: Lang): Map<string, string[]> {
    const out = new Map<string, string[]>()
    for (const ns of ['plural', 'qrcode', 'marathon', 'surgery']) {
      const map = textMap(lang, ns)
      for (const key of map.keys()) {
        const m = key.match(SUFFIX)
        if (!m) continue
        const base = `${ns}:${key.slice(0, -m[0].length)}`
        out.set(base, [...(out.get(base) ?? []), m[1]])
      }
      for (const [base, forms] of out) {
        if (base.startsWith(`${ns}:`) && map.has(base.slice(ns.length + 1))) forms.push('')
      }
    }
    for (const forms of out.values()) forms.sort()
    return out
  }

  it('has the same 74 families with the same forms in every language', () => {
    const pt = families('pt')
    expect(pt.size).toBe(74)
    const byNs: Record<string, number> = {}
    for (const base of pt.keys()) byNs[base.split(':')[0]] = (byNs[base.split(':')[0]] ?? 0) + 1
    expect(byNs).toEqual({ plural: 67, qrcode: 4, marathon: 2, surgery: 1 })
    expect(families('es')).toEqual(pt)
    expect(families('en')).toEqual(pt)

    const shapes: Record<string, number> = {}
    for (const forms of pt.values()) shapes[forms.join(',')] = (shapes[forms.join(',')] ?? 0) + 1
    expect(shapes).toEqual({ 'one,other': 41, 'one,other,zero': 21, ',other': 6, ',one,other': 4, 'other,zero': 1, 'many,zero': 1 })
  })

  // The text a count selects: `_zero` for 0 when present, else the language's plural category,
  // the bare key standing for the singular when a family has no `_one`.
  function pick(lang: Lang, base: string, count: number): string | undefined {
    const [ns, ...rest] = base.split(':')
    const map = textMap(lang, ns)
    const key = rest.join(':')
    const fallback = textMap('pt', ns)
    const get = (k: string) => map.get(k) ?? fallback.get(k)
    if (count === 0 && get(`${key}_zero`) !== undefined) return get(`${key}_zero`)
    const category = new Intl.PluralRules(lang).select(count)
    return get(`${key}_${category}`) ?? (category === 'one' ? get(key) : undefined)
  }

  it('gives every family a text for the counts its language distinguishes', () => {
    for (const lang of LANGS) {
      for (const base of families(lang).keys()) {
        // Its `_many` form is a wording of its own; the screens ask for its kits-only and
        // no-kit siblings for ordinary counts.
        if (base === 'plural:selectedMaterials') continue
        for (const count of [0, 1, 2, 5, 21, 100]) {
          // Holds only `_zero` and `_other`: the screens show it for none or several.
          if (base === 'plural:materialNonUtilized' && count === 1) continue
          expect(pick(lang, base, count), `${lang} ${base} ${count}`).toBeDefined()
        }
      }
    }
  })

  it('chooses the forms the languages need', () => {
    expect([0, 1, 2].map((n) => pick('pt', 'plural:itemWithCount', n))).toEqual(['0 item', '{{count}} item', '{{count}} itens'])
    expect(pick('pt', 'plural:kitModelWithCount', 0)).toBe('{{count}} modelo de kit')
    expect(pick('es', 'plural:kitModelWithCount', 0)).toBe('{{count}} modelos de kit')
    expect(pick('en', 'plural:kitModelWithCount', 0)).toBe('{{count}} kit models')
    expect(pick('en', 'plural:equipmentWithCount', 5)).toBe('{{count}} equipment')
    expect(pick('es', 'plural:materialReadWithCount', 3)).toBe('{{count}} {{entity, default:materiales}} leídos')
    expect(pick('pt', 'surgery:finished', 1)).toBe('Cirurgia Finalizada')
    expect(pick('pt', 'plural:kitRead', 0)).toBe('<bold>Nenhum</bold> Kit lido de')
  })
})

describe('fixed contents the screens rely on', () => {
  it('lists 27 compliance items with a value, a title and a content in each language', () => {
    for (const lang of LANGS) {
      const list = load(lang, 'compliance').compliance as unknown as Array<Record<string, string>>
      expect(list).toHaveLength(27)
      for (const item of list) {
        expect(Object.keys(item)).toEqual(['value', 'title', 'content'])
        expect(item.value).toMatch(/^[a-z0-9]+(-[a-z0-9]+)*$/)
        expect(item.title.length).toBeGreaterThan(0)
        expect(item.content.length).toBeGreaterThan(0)
      }
      expect(new Set(list.map((i) => i.value)).size).toBe(27)
    }
  })

  it('gives the nine date patterns for the calendar of each language', () => {
    expect(load('pt', 'date')).toEqual(load('es', 'date'))
    expect(load('en', 'date')).toMatchObject({ date: 'MM/dd/yyyy', long: 'MMMM dd, yyyy', isoDate: 'yyyy-MM-dd', time: 'HH:mm' })
    expect(Object.keys(load('pt', 'date')).sort()).toEqual(
      ['date', 'dateTime', 'full', 'isoDate', 'long', 'short', 'time', 'withLongWeekday', 'withShortWeekday'],
    )
  })

  it('has the words that inserted values and run-time keys resolve to', () => {
    const pt = (ns: string, key: string) => textMap('pt', ns).get(key)
    expect(pt('label', 'filter')).toBe('Filtro')
    expect(pt('common', 'configurations')).toBe('Configurações')
    expect(pt('label', 'materials')).toBe('Materiais')
    expect(pt('label', 'success')).toBe('Sucesso')
    expect(pt('common', 'creation')).toBe('Cadastro')
    expect(pt('label', 'marathon')).toBe('Mutirão')
    for (const status of ['SUCCESS', 'CLEANING', 'FAILURE', 'RETRIED_SUCCESS', 'PENDING']) {
      for (const lang of LANGS) expect(textMap(lang, 'equipment').get(`batch:status:${status}`)).toBeTruthy()
    }
    for (const side of ['bothSides', 'leftSide', 'rightSide']) expect(pt('surgery', `eyeSideFull:${side}`)).toBeTruthy()
    expect(LANGS.map((l) => textMap(l, 'surgery').get('eyeSideFull:leftSide'))).toEqual(['Olho esquerdo', 'Ojo izquierdo', 'Left eye'])
    for (const type of ['full', 'light', 'batch', 'qrcode']) expect(pt('inspection', `inspectionTypes:${type}`)).toBeTruthy()
    for (const action of ['creation', 'edition', 'surgeryInput', 'surgerySeparation', 'container', 'marathon']) {
      expect(pt('common', `previousMessage:${action}`)).toBeTruthy()
      expect(pt('action', `beginNew:${action}`)).toBeTruthy()
    }
    expect(pt('response', 'invalidCredentials')).toBe('Credenciais inválidas')
    expect(textMap('pt', 'action').has('OK')).toBe(false)
  })
})
