import type { Item } from "../../../../api/fragments/materials";
import type { CreateItemInput, UpdateItemInput } from "../../../../api/items/types";
import { toOption } from "../../../../ui/form/options";
import { pickSchemaFields } from "../../../../ui/form/schemaHelpers";
import { omit, optionId, scoreOf, withoutUndefined } from "./converterRules";
import type { ItemFormValues } from "./formValues";
import { ITEM_SCHEMA } from "./registrationSchemas";

const OPTION_FIELDS = ["photo", "sterilizationType", "itemType", "arsenalType"] as const;

/** Between an item record, the item form and `CreateItemInput` / `UpdateItemInput`. */
export class ItemConverter {
  static async toFormFormat(record: Partial<Item> | null | undefined): Promise<ItemFormValues> {
    if (!record) return {};
    return {
      ...omit(record, OPTION_FIELDS),
      originalPhoto: record.photo,
      arsenalType: toOption(record.arsenalType),
      sterilizationType: toOption(record.sterilizationType),
      itemType: toOption(record.itemType),
    } as ItemFormValues;
  }

  static async toApiFormat(values: ItemFormValues, id?: number): Promise<CreateItemInput | UpdateItemInput> {
    const kept = pickSchemaFields(ITEM_SCHEMA, omit(values, ["itemType", "sterilizationType", "arsenalType", "score"]));
    delete kept.id;
    return withoutUndefined({
      ...kept,
      id,
      score: scoreOf(values.score),
      arsenalTypeId: optionId(values.arsenalType),
      sterilizationTypeId: optionId(values.sterilizationType),
      itemTypeId: optionId(values.itemType),
    }) as CreateItemInput;
  }
}
